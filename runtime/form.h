// A form: a fixed-size window built from its description, with the handlers
// of a subclass. Showing builds it (anew after an unload) and runs its Load
// event; unloading drops its controls and window and stops its timers.
#pragma once

#include "runtime/controls.h"
#include "runtime/description.h"
#include "runtime/picture.h"
#include "runtime/window_system.h"

#include <memory>
#include <string_view>
#include <vector>

namespace runtime {

class Program;

class Form {
public:
    Form(Program& program, const FormDescription& description);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const FormDescription& description() const { return description_; }
    std::string_view name() const { return description_.name; }
    Program& program() const { return program_; }

    // Not modal: returns once the form is loaded and shown.
    void show();
    // Meant as the last step of a handler of this form: none of its events
    // runs again, and its controls go once the event is over.
    void unload();
    bool isLoaded() const { return loaded_; }
    // The close box: unloads the form with no handler of its own.
    void close();

    Label& label(std::string_view name, int index = -1) const;
    CommandButton& commandButton(std::string_view name, int index = -1) const;
    ImageBox& imageBox(std::string_view name, int index = -1) const;
    PictureBox& pictureBox(std::string_view name, int index = -1) const;
    Shape& shape(std::string_view name, int index = -1) const;
    Timer& timer(std::string_view name, int index = -1) const;

    // In description order; empty while the form is not loaded.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The focusable control with the lowest tab index, if any.
    Control* firstFocusable() const;
    const PicturePtr& icon() const { return icon_; }

protected:
    // Attaches the subclass's handlers to the freshly built controls.
    virtual void bindEvents() {}
    virtual void Form_Load() {}

private:
    Control& find(ControlKind kind, std::string_view name, int index) const;
    void build();

    Program& program_;
    const FormDescription& description_;
    std::vector<std::unique_ptr<Control>> controls_;
    PicturePtr icon_;
    std::unique_ptr<FormWindow> window_;
    bool loaded_ = false;
};

}  // namespace runtime
