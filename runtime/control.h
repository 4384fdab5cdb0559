// The common part of every control: its design values, its form, its
// visibility and the view that shows it.
#pragma once

#include "runtime/description.h"

#include <functional>
#include <string_view>

namespace runtime {

class ControlView;
class Form;

class Control {
public:
    Control(Form& form, const ControlDescription& description);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const ControlDescription& description() const { return description_; }
    ControlKind kind() const { return description_.kind; }
    std::string_view name() const { return description_.name; }
    int index() const { return description_.index; }
    Form& form() const { return form_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // Whether the control can take the keyboard focus.
    virtual bool isFocusable() const { return false; }

    // Set by the window that shows the control; cleared when it goes.
    void setView(ControlView* view) { view_ = view; }
    // False once the form has unloaded the control: it raises no more events.
    bool isLive() const { return live_; }
    virtual void retire();

protected:
    // Tells the view that something it shows has changed.
    void changed();
    // Runs `handler` as an event of this control, if the control is still live.
    void raise(const std::function<void()>& handler);

private:
    Form& form_;
    const ControlDescription& description_;
    ControlView* view_ = nullptr;
    bool visible_;
    bool live_ = true;
};

}  // namespace runtime
