// The design values of a form and of its controls, held as data: a form is
// built from its description, control by control, in description order.
#pragma once

#include "runtime/colour.h"

#include <optional>
#include <span>
#include <string_view>

namespace runtime {

enum class ControlKind { Label, CommandButton, ImageBox, Shape, PictureBox, Timer };

enum class Alignment { Left, Right };

struct FontDescription {
    std::string_view face{};  // empty: the run time's default font
    double points = 0;
    int weight = 400;
    int charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool isDefault() const { return face.empty(); }
};

struct ControlDescription {
    ControlKind kind = ControlKind::Label;
    std::string_view name{};
    int index = -1;  // -1: not an element of a control array
    std::string_view container{};  // empty: on the form itself; else the picture box it lies in
    int left = 0;  // twips, from the container's inner top-left corner
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption{};
    std::optional<Colour> foreColour{};  // none: the run time's default text colour
    std::optional<Colour> backColour{};  // picture boxes; stored, never shown, on labels
    std::optional<Colour> fillColour{};  // shapes: a solid circle without outline
    FontDescription font{};
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    std::string_view picture{};  // a picture of the image set, by name
    bool stretch = false;  // image boxes: stretch the picture to the box
    int interval = 0;  // timers, in milliseconds
};

struct FormDescription {
    std::string_view name{};
    std::string_view caption{};
    int left = 0;  // twips, from the top-left corner of the screen
    int top = 0;
    int width = 0;  // the inner area that holds the controls
    int height = 0;
    Colour backColour = 0;
    std::string_view icon{};
    std::span<const ControlDescription> controls{};
};

}  // namespace runtime
