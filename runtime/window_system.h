// What a form needs of the window system to be seen: a window that shows its
// controls, and a way to end the program. Without one, forms run unseen.
#pragma once

#include <memory>

namespace runtime {

class Form;

// The window-side counterpart of a control: told whenever a property that it
// shows has changed.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void refresh() = 0;
};

// The window of a shown form; destroying it takes the window away.
class FormWindow {
public:
    virtual ~FormWindow() = default;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual std::unique_ptr<FormWindow> open(Form& form) = 0;
    virtual void quit() = 0;
};

}  // namespace runtime
