// The game form's controls in description order: where two overlap, the one
// listed first lies on top.
#include "play/form1_description.h"

#include <array>

namespace play {

namespace {

using enum runtime::ControlKind;
using runtime::Alignment;
using runtime::ControlDescription;
using runtime::FontDescription;

// Black reads the same in either byte order, so it doesn't show how a colour is packed; the two
// constants after it do. It backs both Picture1 and the form itself, so a new value here changes
// the two together.
constexpr runtime::Colour black = 0x000000;
// The bytes run blue, green, red from high to low, so 0xFF0000 is pure blue, not the red it would
// be in web notation. Label3 starts in this colour. A combo hit turns it yellow and Timer4 sets it
// to rgb(0, 0, 255), so a different blue here would be lost after the first combo.
constexpr runtime::Colour blue = 0xFF0000;
// Blue 0x00, green 0xC0, red 0xC0: equal green and red make the yellow. It colours the six Label1
// entries, three headings and three counters. The counter captions are data as well as text: the
// game reads its numbers back from them, so "100", "100" and "0" in the list are the starting
// score, life and level. Text that is not a number would break that reading.
constexpr runtime::Colour darkYellow = 0x00C0C0;

// Used by Label3 alone. The Latin letters in the face name are full-width characters, so the same
// name typed in plain ASCII would be a different string. Label3 starts with its right edge at 5640
// + 240 = 5880, exactly where Image10 begins, so the count stands against the combo picture; a
// larger size here needs that join checked again.
constexpr FontDescription comboFont{.face = "ＭＳ Ｐゴシック", .points = 20.25, .weight = 700, .charset = 128};
// Shared by four of the five Label2 lines, all but the title. Label2(4) is the one of them without
// auto-size, so its box stays 1815 x 255 whatever the font does: a larger size here would need a
// taller box for its two lines, while the other three have auto-size on.
constexpr FontDescription smallFont{.face = "Small Fonts", .points = 6, .weight = 400, .charset = 128};
// Used only by Label2(0), the title. As with the combo font, the face name is spelt with
// full-width Latin letters and has to stay so. The panel's Label1 entries name no font at all, so
// changing these three constants leaves the counters and their headings as they are.
constexpr FontDescription titleFont{.face = "ＭＳ Ｐ明朝", .points = 14.25, .weight = 700, .charset = 128};

// Mushroom pictures and masks, item pictures and masks, sphere, figure frames, flashes.
constexpr int mushroomWidth = 1005, mushroomHeight = 900;
// One size serves the six Image6 boxes, masks and items alike. The form loads them into one array
// by index, so the index carries the pairing: mask n belongs to item n + 3, as mask 0 and item 3
// for the bomb. Reordering pictures means moving both halves of a pair.
constexpr int itemWidth = 735, itemHeight = 825;
// The size of both Image3 boxes. Image3(0) is the one whose picture is painted on Picture1 at load
// and handed to the repaint with the other sprites; its own box is only a holder, so moving the
// box does not move the sphere on screen.
constexpr int sphereWidth = 2160, sphereHeight = 2175;
// The full size of a figure frame, larger than Image8, which shows it. Image8 ends flush with
// Picture1: 4680 + 2295 = 6975 and 1500 + 3555 = 5055. That leaves 3045 - 2295 = 750 of the width
// and 3900 - 3555 = 345 of the height out of sight, so moving Image8 means working out its size
// again.
constexpr int frameWidth = 3045, frameHeight = 3900;
// The holders' size, not the size on screen: the strike paints a flash 470 wide and 480 high, so
// the width shrinks from 1110 and the height stays. Painted from 4240, it reaches 4710, and its
// last 30 lie beneath Image8, which starts at 4680.
constexpr int flashWidth = 1110, flashHeight = 480;

// Code finds these controls by name and index, so renaming or renumbering one here breaks its
// lookups elsewhere. Image8 has no picture of its own; the Load event gives it Image7(0)'s. The
// strike steps through Image7 frames 0, 1, 4 and back to 0, as 2 and 3 are the flashes. Timer3
// starts enabled so that its first tick hides Label3 and Image10, then stops itself. Timer1's
// first tick cuts 4000 to 3980, which makes the level (5000 - 3980) / 10 = 102. Within an entry,
// fields must follow the struct's declaration order, as C++20 designated initializers require.
constexpr std::array form1Controls{
    // Inside Picture1, over everything painted on it: combo count, combo picture, crosshair, figure.
    ControlDescription{.kind = Label, .name = "Label3", .container = "Picture1",
                       .left = 5640, .top = 300, .width = 240, .height = 405, .caption = "9",
                       .foreColour = blue, .font = comboFont, .alignment = Alignment::Right, .autoSize = true},
    ControlDescription{.kind = ImageBox, .name = "Image10", .container = "Picture1",
                       .left = 5880, .top = 360, .width = 885, .height = 330, .picture = "Form1_Image10"},
    ControlDescription{.kind = ImageBox, .name = "Image9", .container = "Picture1",
                       .left = 3720, .top = 2160, .width = 480, .height = 480, .picture = "Form1_Image9"},
    // Only the frame's top-left 2295 x 3555 is seen: the rest lies past Picture1's edges.
    ControlDescription{.kind = ImageBox, .name = "Image8", .container = "Picture1",
                       .left = 4680, .top = 1500, .width = 2295, .height = 3555},
    ControlDescription{.kind = PictureBox, .name = "Picture1",
                       .left = 360, .top = 240, .width = 6975, .height = 5055, .backColour = black, .tabIndex = 0},

    ControlDescription{.kind = Timer, .name = "Timer1", .enabled = true, .interval = 4000},
    ControlDescription{.kind = Timer, .name = "Timer2", .enabled = false, .interval = 100},
    ControlDescription{.kind = Timer, .name = "Timer3", .enabled = true, .interval = 1000},
    ControlDescription{.kind = Timer, .name = "Timer4", .enabled = false, .interval = 200},

    // The panel: the counters under their headings, in the default font.
    ControlDescription{.kind = Label, .name = "Label1", .index = 1, .left = 7560, .top = 840, .width = 1050, .height = 180,
                       .caption = "幸せな思い出", .foreColour = darkYellow, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label1", .index = 9, .left = 8865, .top = 1080, .width = 270, .height = 180,
                       .caption = "100", .foreColour = darkYellow, .alignment = Alignment::Right, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label1", .index = 0, .left = 7560, .top = 1560, .width = 720, .height = 180,
                       .caption = "俺の価値", .foreColour = darkYellow, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label1", .index = 10, .left = 8865, .top = 1800, .width = 270, .height = 180,
                       .caption = "100", .foreColour = darkYellow, .alignment = Alignment::Right, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label1", .index = 18, .left = 7560, .top = 2280, .width = 720, .height = 180,
                       .caption = "精神次元", .foreColour = darkYellow, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label1", .index = 19, .left = 9045, .top = 2520, .width = 90, .height = 180,
                       .caption = "0", .foreColour = darkYellow, .alignment = Alignment::Right, .autoSize = true},
    // The title and the small lines, in the default text colour; auto-size sets their widths.
    ControlDescription{.kind = Label, .name = "Label2", .index = 2, .left = 7440, .top = 3480, .width = 600, .height = 120,
                       .caption = "ザンテリオ", .font = smallFont, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label2", .index = 0, .left = 7560, .top = 3720, .width = 1425, .height = 285,
                       .caption = "ポルカニア", .font = titleFont, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label2", .index = 1, .left = 7440, .top = 4200, .width = 1320, .height = 120,
                       .caption = "制作 ポルカニア制作室", .font = smallFont, .autoSize = true},
    ControlDescription{.kind = Label, .name = "Label2", .index = 3, .left = 7440, .top = 4560, .width = 1440, .height = 120,
                       .caption = "Qt 6 と C++20 で作りました", .font = smallFont, .autoSize = true},
    // Two lines of its font; its right part lies past the form's edge.
    ControlDescription{.kind = Label, .name = "Label2", .index = 4, .left = 7800, .top = 4800, .width = 1815, .height = 255,
                       .caption = "遊んでくれてありがとう。またいつか。", .font = smallFont},

    // The picture holders, below the visible area: the masks of the seven mushroom views...
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 1, .left = 720, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_1"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 2, .left = 1200, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_2"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 3, .left = 1560, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_3"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 4, .left = 2040, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_4"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 5, .left = 2520, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_5"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 6, .left = 3000, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_6"},
    ControlDescription{.kind = ImageBox, .name = "Image1", .index = 7, .left = 3360, .top = 5760,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image1_7"},
    // ...the stage-3 mushrooms...
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 1, .left = 720, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_1"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 2, .left = 1080, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_2"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 3, .left = 1560, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_3"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 4, .left = 2040, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_4"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 5, .left = 2520, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_5"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 6, .left = 2880, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_6"},
    ControlDescription{.kind = ImageBox, .name = "Image5", .index = 7, .left = 3360, .top = 6600,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image5_7"},
    // ...the stage-2 mushrooms...
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 1, .left = 720, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_1"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 2, .left = 1080, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_2"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 3, .left = 1560, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_3"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 4, .left = 2040, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_4"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 5, .left = 2520, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_5"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 6, .left = 2880, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_6"},
    ControlDescription{.kind = ImageBox, .name = "Image2", .index = 7, .left = 3360, .top = 7440,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image2_7"},
    // ...the stage-1 mushrooms...
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 1, .left = 720, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_1"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 2, .left = 1080, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_2"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 3, .left = 1560, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_3"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 4, .left = 2040, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_4"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 5, .left = 2520, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_5"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 6, .left = 2880, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_6"},
    ControlDescription{.kind = ImageBox, .name = "Image4", .index = 7, .left = 3360, .top = 8280,
                       .width = mushroomWidth, .height = mushroomHeight, .picture = "Form1_Image4_7"},
    // ...the item masks (bomb, grey heart, red heart), then the items in the same order...
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 0, .left = 720, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_0"},
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 1, .left = 1080, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_1"},
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 2, .left = 1560, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_2"},
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 3, .left = 2040, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_3"},
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 4, .left = 2400, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_4"},
    ControlDescription{.kind = ImageBox, .name = "Image6", .index = 5, .left = 2880, .top = 9120,
                       .width = itemWidth, .height = itemHeight, .picture = "Form1_Image6_5"},
    // ...the sphere and its unused twin...
    ControlDescription{.kind = ImageBox, .name = "Image3", .index = 0, .left = 4320, .top = 5760,
                       .width = sphereWidth, .height = sphereHeight, .picture = "Form1_Image3_0"},
    ControlDescription{.kind = ImageBox, .name = "Image3", .index = 1, .left = 4320, .top = 6960,
                       .width = sphereWidth, .height = sphereHeight, .picture = "Form1_Image3_1"},
    // ...and the figure's frames (rest, first lit, second lit) and the two strike flashes.
    ControlDescription{.kind = ImageBox, .name = "Image7", .index = 0, .left = 6480, .top = 5640,
                       .width = frameWidth, .height = frameHeight, .picture = "Form1_Image7_0"},
    ControlDescription{.kind = ImageBox, .name = "Image7", .index = 1, .left = 3960, .top = 6000,
                       .width = frameWidth, .height = frameHeight, .picture = "Form1_Image7_1"},
    ControlDescription{.kind = ImageBox, .name = "Image7", .index = 4, .left = 3600, .top = 6240,
                       .width = frameWidth, .height = frameHeight, .picture = "Form1_Image7_4"},
    ControlDescription{.kind = ImageBox, .name = "Image7", .index = 2, .left = 7680, .top = 6240,
                       .width = flashWidth, .height = flashHeight, .picture = "Form1_Image7_2"},
    ControlDescription{.kind = ImageBox, .name = "Image7", .index = 3, .left = 7680, .top = 6720,
                       .width = flashWidth, .height = flashHeight, .picture = "Form1_Image7_3"},
};

// Counts by group, 61 in all: Picture1's four children, Picture1, four timers, eleven labels (six
// Label1, five Label2) and 41 picture holders. The holders are 4 x 7 mushroom pictures, 6 item
// pictures, 2 spheres and 5 for the figure and flashes. An entry dropped or doubled by accident
// stops the build; a deliberate change must adjust its group's term. The sum does not catch a
// wrong index or picture name.
static_assert(form1Controls.size() == 4 + 1 + 4 + 11 + 41);

}  // namespace

// A const at namespace scope is private to its source file by default; the extern declaration in
// the included header is what lets the form's constructor link to it. The height also hides the
// picture holders: the highest of them, Image7(0), starts at 5640, only 60 below 5580, so a form
// made taller than that would begin to show it. The controls stay in the constant array above,
// which lives as long as the program.
const runtime::FormDescription form1Description{
    .name = "Form1",
    .caption = "ポルカニア",
    .left = 1890,
    .top = 2160,
    .width = 9420,
    .height = 5580,
    .backColour = black,
    .icon = "Form1_Icon",
    .controls = form1Controls,
};

}  // namespace play
