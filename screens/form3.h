// The result form: the score and its password, and two buttons that stay
// locked until Label2 is clicked.
#pragma once

#include "runtime/form.h"
#include "runtime/program.h"

namespace screens {

class Form3 final : public runtime::Form {
public:
    explicit Form3(runtime::Program& program);

    void Label2_Click();
    void Command2_Click();
    void Command4_Click();

protected:
    void bindEvents() override;
};

}  // namespace screens
