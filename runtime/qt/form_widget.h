// The top-level window of one form.
#pragma once

#include <QWidget>

namespace runtime {
class Form;
}

namespace runtime::qt {

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form& form);
    void detach() { form_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
};

}  // namespace runtime::qt
