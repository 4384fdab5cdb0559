/*
 * Carries a control's two outward paths: changes refresh the attached view, and events run through
 * the program's delivery. Retiring cuts both.
 */
#include "runtime/control.h"

#include "runtime/form.h"
#include "runtime/program.h"
#include "runtime/window_system.h"

namespace runtime {

Control::Control(Form& form, const ControlDescription& description)
    : form_(form), description_(description), visible_(description.visible)
{
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void Control::retire()
{
    live_ = false;
    view_ = nullptr;
}

void Control::changed()
{
    if (view_)
        view_->refresh();
}

void Control::raise(const std::function<void()>& handler)
{
    if (!live_ || !handler)
        return;
    form_.program().deliver([this, &handler] {
        // Asked again here, because the control may have been retired by the time the program runs
        // this.
        if (live_)
            handler();
    });
}

}  // namespace runtime
