// The title form: the program opens with it, and its one button starts a game.
#pragma once

#include "runtime/form.h"
#include "runtime/program.h"

namespace screens {

class Form2 final : public runtime::Form {
public:
    explicit Form2(runtime::Program& program);

    void Command1_Click();

protected:
    void bindEvents() override;
};

}  // namespace screens
