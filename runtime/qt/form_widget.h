// The top-level window of one form.
#pragma once

#include <QWidget>

namespace runtime {
class Form;
}

namespace runtime::qt {

class SharedLooks;

class FormWidget final : public QWidget {
public:
    FormWidget(Form& form, SharedLooks& looks);
    // Called before the window is queued for deletion, so that a close event arriving in between
    // no longer reaches the form.
    void detach() { form_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
    QColor backColour_;
};

}  // namespace runtime::qt
