// The title form's controls in description order; none of them overlap.
#include "screens/form2_description.h"

#include <array>

namespace screens {

namespace {

using enum runtime::ControlKind;
using runtime::ControlDescription;
using runtime::FontDescription;

constexpr runtime::Colour black = 0x000000;

constexpr FontDescription headingFont{.face = "ＭＳ ゴシック", .points = 14.25, .weight = 700, .charset = 128};

constexpr std::array form2Controls{
    ControlDescription{.kind = CommandButton, .name = "Command1", .left = 2160, .top = 3000,
                       .width = 1455, .height = 375, .caption = "はじめてしまう", .tabIndex = 2},
    // 190 x 104 pixels, shown at their own size.
    ControlDescription{.kind = ImageBox, .name = "Image1", .left = 1440, .top = 840,
                       .width = 2850, .height = 1560, .picture = "Form2_Image1"},
    // The credit line; no text colour of its own, like the heading.
    ControlDescription{.kind = Label, .name = "Label1", .index = 1, .left = 840, .top = 2520,
                       .width = 4140, .height = 285, .caption = "名もなき作者の小さな作品",
                       .font = headingFont, .autoSize = true, .tabIndex = 1},
    ControlDescription{.kind = Label, .name = "Label1", .index = 0, .left = 1560, .top = 360,
                       .width = 2715, .height = 285, .caption = "ザンテリオ",
                       .font = headingFont, .autoSize = true, .tabIndex = 0},
};

}  // namespace

const runtime::FormDescription form2Description{
    .name = "Form2",
    .caption = "ポルカニア",
    .left = 3750,
    .top = 3030,
    .width = 5715,
    .height = 3660,
    .backColour = black,
    .icon = "Form2_Icon",
    .controls = form2Controls,
};

}  // namespace screens
