// The result form's sixteen controls in description order: where two
// overlap, the one listed first lies on top, down to the background picture.
#include "screens/form3_description.h"

#include <array>

namespace screens {

namespace {

using enum runtime::ControlKind;
using runtime::Alignment;
using runtime::ControlDescription;
using runtime::FontDescription;

constexpr runtime::Colour black = 0x000000;
constexpr runtime::Colour white = 0xFFFFFF;
constexpr runtime::Colour grey = 0x808080;
constexpr runtime::Colour darkGrey = 0x404040;
constexpr runtime::Colour lightBlue = 0xFF8080;
constexpr runtime::Colour yellow = 0x00FFFF;
// Stored by every label of the array; they are all transparent, so it never shows.
constexpr runtime::Colour unseenBack = 0xC00000;

constexpr FontDescription minchoAt(double points)
{
    return {.face = "ＭＳ Ｐ明朝", .points = points, .weight = 700, .charset = 128};
}

// Stands in the score and the password labels until the end of a game writes them.
constexpr const char* designNumber = "123456789";

constexpr std::array form3Controls{
    ControlDescription{.kind = CommandButton, .name = "Command2", .left = 3480, .top = 2760,
                       .width = 2535, .height = 375, .caption = "これでよかったんだ、これで・・・",
                       .enabled = false, .tabIndex = 11},
    ControlDescription{.kind = CommandButton, .name = "Command4", .left = 1440, .top = 2760,
                       .width = 2055, .height = 375, .caption = "もう一度見つめ直す。",
                       .enabled = false, .tabIndex = 10},
    ControlDescription{.kind = Label, .name = "Label3", .left = 240, .top = 3360, .width = 6000, .height = 180,
                       .caption = "パスワードはスコアを証明するのに必要な物です。人に教えない様にしましょう。",
                       .foreColour = yellow, .autoSize = true, .tabIndex = 13},
    ControlDescription{.kind = Label, .name = "Label2", .left = 240, .top = 2880, .width = 1095, .height = 255,
                       .caption = "ボタンを始動。", .foreColour = white, .tabIndex = 12},
    // A circle 855 twips across, centred in the box.
    ControlDescription{.kind = Shape, .name = "Shape1", .left = 120, .top = 2520, .width = 1215, .height = 855,
                       .fillColour = grey},

    // Two sentences on four lines, each number right-aligned against the word after it.
    ControlDescription{.kind = Label, .name = "Label1", .index = 9, .left = 4440, .top = 2160, .width = 1815, .height = 375,
                       .caption = "なんだ。", .foreColour = lightBlue, .backColour = unseenBack,
                       .font = minchoAt(18), .tabIndex = 9},
    ControlDescription{.kind = Label, .name = "Label1", .index = 8, .left = 960, .top = 2160, .width = 3495, .height = 375,
                       .caption = designNumber, .foreColour = yellow, .backColour = unseenBack,
                       .font = minchoAt(18), .alignment = Alignment::Right, .tabIndex = 8},
    ControlDescription{.kind = Label, .name = "Label1", .index = 7, .left = 960, .top = 1800, .width = 4455, .height = 375,
                       .caption = "それを他人に伝える言葉は", .foreColour = lightBlue, .backColour = unseenBack,
                       .font = minchoAt(18), .tabIndex = 7},
    ControlDescription{.kind = Label, .name = "Label1", .index = 6, .left = 4440, .top = 1440, .width = 1815, .height = 375,
                       .caption = "クラスタ。", .foreColour = lightBlue, .backColour = unseenBack,
                       .font = minchoAt(18), .tabIndex = 6},
    ControlDescription{.kind = Label, .name = "Label1", .index = 5, .left = 960, .top = 1440, .width = 3495, .height = 375,
                       .caption = designNumber, .foreColour = yellow, .backColour = unseenBack,
                       .font = minchoAt(18), .alignment = Alignment::Right, .tabIndex = 5},
    ControlDescription{.kind = Label, .name = "Label1", .index = 4, .left = 960, .top = 1080, .width = 4815, .height = 375,
                       .caption = "現世のハッピーメモリーズは", .foreColour = lightBlue, .backColour = unseenBack,
                       .font = minchoAt(18), .tabIndex = 4},

    // The heading and its dark-grey echoes; the large one runs past the form's edges.
    ControlDescription{.kind = Label, .name = "Label1", .index = 3, .left = 3840, .top = 120, .width = 2175, .height = 855,
                       .caption = "壊滅。", .foreColour = darkGrey, .backColour = unseenBack,
                       .font = minchoAt(36), .tabIndex = 3},
    ControlDescription{.kind = Label, .name = "Label1", .index = 2, .left = 3000, .top = 2280, .width = 4455, .height = 1935,
                       .caption = "壊滅。", .foreColour = darkGrey, .backColour = unseenBack,
                       .font = minchoAt(72), .tabIndex = 2},
    ControlDescription{.kind = Label, .name = "Label1", .index = 1, .left = 480, .top = 600, .width = 2175, .height = 855,
                       .caption = "壊滅。", .foreColour = darkGrey, .backColour = unseenBack,
                       .font = minchoAt(36), .tabIndex = 1},
    ControlDescription{.kind = Label, .name = "Label1", .index = 0, .left = 2280, .top = 240, .width = 2175, .height = 855,
                       .caption = "壊滅。", .foreColour = lightBlue, .backColour = unseenBack,
                       .font = minchoAt(36), .tabIndex = 0},

    // 241 x 109 pixels stretched to the box, each axis on its own.
    ControlDescription{.kind = ImageBox, .name = "Image1", .left = 0, .top = 0, .width = 6135, .height = 3015,
                       .picture = "Form3_Image1", .stretch = true},
};

static_assert(form3Controls.size() == 16);

}  // namespace

const runtime::FormDescription form3Description{
    .name = "Form3",
    .caption = "ゲームオーバー",
    .left = 3750,
    .top = 3345,
    .width = 6330,
    .height = 3645,
    .backColour = black,
    .icon = "Form3_Icon",
    .controls = form3Controls,
};

}  // namespace screens
