/*
 * Takes a form through its life: showing it builds the controls, binds the handlers, runs the load
 * event and opens the window; unloading undoes this and ends the program once no form is loaded.
 * The order matters: handlers need built controls, the load event needs its handlers, and the
 * window goes before the controls it shows.
 */
#include "runtime/form.h"

#include "runtime/program.h"

#include <stdexcept>
#include <string>

namespace runtime {

Form::Form(Program& program, const FormDescription& description)
    : program_(program), description_(description)
{
}

Form::~Form()
{
    window_.reset();
    for (const auto& control : controls_)
        control->retire();
}

void Form::show()
{
    if (program_.hasEnded())
        return;
    if (!loaded_) {
        build();
        // Set before the load event, so that an unload called from there takes effect and a nested
        // show does not build the controls twice.
        loaded_ = true;
        bindEvents();
        Form_Load();
        // The load event may have unloaded the form; a window opened now would have no controls to
        // show.
        if (!loaded_)
            return;
    }
    // Showing a form whose window is open changes nothing. Without a window system the form still
    // loads, but no window opens.
    if (!window_ && program_.windows())
        window_ = program_.windows()->open(*this);
}

void Form::build()
{
    if (!description_.icon.empty())
        icon_ = program_.pictures().load(description_.icon);
    controls_.reserve(description_.controls.size());
    for (const ControlDescription& control : description_.controls) {
        switch (control.kind) {
        case ControlKind::Label:
            controls_.push_back(std::make_unique<Label>(*this, control));
            break;
        case ControlKind::CommandButton:
            controls_.push_back(std::make_unique<CommandButton>(*this, control));
            break;
        case ControlKind::ImageBox: {
            PicturePtr picture =
                control.picture.empty() ? nullptr : program_.pictures().load(control.picture);
            controls_.push_back(std::make_unique<ImageBox>(*this, control, std::move(picture)));
            break;
        }
        case ControlKind::Shape:
            controls_.push_back(std::make_unique<Shape>(*this, control));
            break;
        case ControlKind::PictureBox:
            controls_.push_back(std::make_unique<PictureBox>(*this, control));
            break;
        case ControlKind::Timer:
            controls_.push_back(std::make_unique<Timer>(*this, control, program_.clock()));
            break;
        }
    }
}

void Form::unload()
{
    if (!loaded_)
        return;
    // Cleared first, so that a further call made while this one is at work returns at once.
    loaded_ = false;
    window_.reset();
    for (const auto& control : controls_)
        control->retire();
    // The handler that asked for the unload may belong to one of these controls, so they are
    // handed to the program instead of being destroyed here.
    program_.bury(std::move(controls_));
    controls_.clear();
    icon_.reset();
    if (program_.loadedForms() == 0)
        program_.end();
}

void Form::close()
{
    if (loaded_)
        program_.deliver([this] { unload(); });
}

Control* Form::firstFocusable() const
{
    Control* first = nullptr;
    for (const auto& control : controls_) {
        // On equal tab indexes the strict comparison keeps the earlier control. The default of -1
        // is compared like any other index, so it comes before 0.
        if (control->isFocusable()
            && (!first || control->description().tabIndex < first->description().tabIndex))
            first = control.get();
    }
    return first;
}

// Matching the kind as well as the name makes the static casts in the accessors below valid, since
// build creates one class for each kind. A miss throws, so callers need no null check.
Control& Form::find(ControlKind kind, std::string_view name, int index) const
{
    for (const auto& control : controls_) {
        if (control->kind() == kind && control->name() == name && control->index() == index)
            return *control;
    }
    throw std::logic_error(std::string(description_.name) + " has no control "
                           + std::string(name) + "(" + std::to_string(index) + ")"
                           + (loaded_ ? "" : ": it is not loaded"));
}

Label& Form::label(std::string_view name, int index) const
{
    return static_cast<Label&>(find(ControlKind::Label, name, index));
}

CommandButton& Form::commandButton(std::string_view name, int index) const
{
    return static_cast<CommandButton&>(find(ControlKind::CommandButton, name, index));
}

ImageBox& Form::imageBox(std::string_view name, int index) const
{
    return static_cast<ImageBox&>(find(ControlKind::ImageBox, name, index));
}

PictureBox& Form::pictureBox(std::string_view name, int index) const
{
    return static_cast<PictureBox&>(find(ControlKind::PictureBox, name, index));
}

Shape& Form::shape(std::string_view name, int index) const
{
    return static_cast<Shape&>(find(ControlKind::Shape, name, index));
}

Timer& Form::timer(std::string_view name, int index) const
{
    return static_cast<Timer&>(find(ControlKind::Timer, name, index));
}

}  // namespace runtime
