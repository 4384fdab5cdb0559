// The strike: the figure's three frames with their flashes, the hit on the
// target place and its scores, and the combo window and colour that follow.
#include "play/counters.h"
#include "play/form1.h"
#include "runtime/colour.h"
#include "runtime/conversions.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace play {

namespace {

using runtime::ImageBox;
using runtime::Label;

// The place under the crosshair, the only one that a strike reads.
constexpr int TargetCell = 5;

// Both flashes are squeezed into one rectangle left of the figure.
constexpr float flashLeft = 4240;
constexpr float flashTop = 2160;
constexpr runtime::PaintOptions flashSize{.width = 470, .height = 480};

constexpr runtime::Colour comboYellow = runtime::rgb(255, 255, 0);
constexpr runtime::Colour comboBlue = runtime::rgb(0, 0, 255);

struct MushroomPoints {
    std::string_view name;
    std::int16_t code;
    int points;
};

constexpr std::array<MushroomPoints, 3> mushroomPoints{{
    {"CellStage1", view::CellStage1, 200},
    {"CellStage2", view::CellStage2, 400},
    {"CellStage3", view::CellStage3, 600},
}};

struct WorthItem {
    std::string_view name;
    std::int16_t code;
    int worth;
};

constexpr std::array<WorthItem, 2> worthItems{{
    {"CellBomb", view::CellBomb, -30},
    {"CellHeart", view::CellHeart, 15},
}};

// The target place, the right band's ring but place 0, and the extra slot.
constexpr std::array<int, 9> greyHeartSlice{5, 4, 8, 11, 14, 17, 20, 23, 26};

// The count stops at the top of its 16-bit range instead of wrapping round.
constexpr std::int16_t comboCeiling = std::numeric_limits<std::int16_t>::max();

// 100 × (count − 1), in 32 bits: in 16 bits it would overflow from the
// 329th mushroom of one window (100 × 328 = 32,800) on.
constexpr std::int32_t comboBonus(std::int16_t count)
{
    return 100 * (std::int32_t{count} - 1);
}
static_assert(comboBonus(329) == 32800);
static_assert(comboBonus(comboCeiling) == 3276600);

bool shows(const ImageBox& figure, const ImageBox& frame)
{
    return figure.picture() && frame.picture()
           && figure.picture()->handle() == frame.picture()->handle();
}

void paintFlash(Form1& form, int index)
{
    if (const runtime::PicturePtr& flash = form.imageBox("Image7", index).picture())
        form.pictureBox("Picture1").paintPicture(*flash, flashLeft, flashTop, flashSize);
}

void addToCounter(Label& counter, double amount)
{
    counterWrite(counter, counterRead(counter) + amount);
}

void showCombo(Form1& form)
{
    Label& comboCount = form.label("Label3");
    comboCount.setVisible(true);
    form.imageBox("Image10").setVisible(true);
    comboCount.setForeColour(comboYellow);
    form.timer("Timer4").setEnabled(true);
}

void hitMushroom(Form1& form, int points)
{
    form.VCells[TargetCell] = view::CellEmpty;
    Label& memories = Memories(form);
    addToCounter(memories, points);
    if (form.ComboCount < comboCeiling)
        ++form.ComboCount;
    if (form.ComboCount > 1)
        showCombo(form);
    addToCounter(memories, comboBonus(form.ComboCount));
    // Off and on again, so that the window runs a full second from this hit.
    runtime::Timer& window = form.timer("Timer3");
    window.setEnabled(false);
    window.setEnabled(true);
}

void hitItem(Form1& form, int worth)
{
    addToCounter(Worth(form), worth);
    form.VCells[TargetCell] = view::CellEmpty;
}

void hitGreyHeart(Form1& form)
{
    for (const int slot : greyHeartSlice)
        form.VCells[slot] = view::CellEmpty;
}

void hit(Form1& form)
{
    const std::int16_t code = form.VCells[TargetCell];
    for (const MushroomPoints& row : mushroomPoints) {
        if (row.code == code) {
            hitMushroom(form, row.points);
            return;
        }
    }
    for (const WorthItem& row : worthItems) {
        if (row.code == code) {
            hitItem(form, row.worth);
            return;
        }
    }
    if (code == view::CellGreyHeart)
        hitGreyHeart(form);
}

void hitWithTail(Form1& form)
{
    hit(form);
    form.label("Label3").setCaption(runtime::int16ToText(form.ComboCount));
    form.Vtoc();
    form.Drower();
}

}  // namespace

void Form1::Timer2_Timer()
{
    ImageBox& figure = imageBox("Image8");
    if (shows(figure, imageBox("Image7", 0))) {
        figure.setPicture(imageBox("Image7", 1).picture());
        paintFlash(*this, 2);
    } else if (shows(figure, imageBox("Image7", 1))) {
        figure.setPicture(imageBox("Image7", 4).picture());
        paintFlash(*this, 3);
        hitWithTail(*this);
    } else if (shows(figure, imageBox("Image7", 4))) {
        figure.setPicture(imageBox("Image7", 0).picture());
        timer("Timer2").setEnabled(false);
    }
}

void Form1::Timer3_Timer()
{
    ComboCount = 0;
    label("Label3").setVisible(false);
    imageBox("Image10").setVisible(false);
    timer("Timer3").setEnabled(false);
}

void Form1::Timer4_Timer()
{
    label("Label3").setForeColour(comboBlue);
    timer("Timer4").setEnabled(false);
}

}  // namespace play
