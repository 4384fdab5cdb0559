// The game form's construction, its Load event and the two copies that keep
// VCells and CCells in step.
#include "play/form1.h"

#include "play/form1_description.h"

#include <array>
#include <string_view>

namespace play {

namespace {

// The red hearts of a fresh game: two on the visible half, two on the hidden.
constexpr std::array startingHearts{4, 12, 18, 23};

constexpr bool isStartingHeart(int slot)
{
    for (const int heart : startingHearts) {
        if (heart == slot)
            return true;
    }
    return false;
}

// Slots 0 and 24 change places between the two arrays; every other place keeps its number.
constexpr int counterpart(int slot)
{
    return slot == 0 ? 24 : slot == 24 ? 0 : slot;
}

// The pictures of an image-box array, by index.
template <std::size_t count>
std::array<runtime::PicturePtr, count> picturesOf(const runtime::Form& form, std::string_view name,
                                                  int first)
{
    std::array<runtime::PicturePtr, count> pictures;
    for (int index = first; index < static_cast<int>(count); ++index)
        pictures[static_cast<std::size_t>(index)] = form.imageBox(name, index).picture();
    return pictures;
}

view::SpriteSet spritesOf(const runtime::Form& form)
{
    return view::SpriteSet{
        .sphere = form.imageBox("Image3", 0).picture(),
        .masks = picturesOf<8>(form, "Image1", 1),
        .stage1 = picturesOf<8>(form, "Image4", 1),
        .stage2 = picturesOf<8>(form, "Image2", 1),
        .stage3 = picturesOf<8>(form, "Image5", 1),
        .items = picturesOf<6>(form, "Image6", 0),
    };
}

}  // namespace

Form1::Form1(runtime::Program& program) : Form(program, form1Description) {}

void Form1::bindEvents()
{
    // The form's variables go with the form: a new game keeps nothing of the
    // last, not even a combo count left by a game that ended inside its window.
    Hold = 0;
    ComboCount = 0;
    pictureBox("Picture1").onKeyDown = [this](std::int16_t& keyCode, std::int16_t& shift) {
        Picture1_KeyDown(keyCode, shift);
    };
    timer("Timer1").onTimer = [this] { Timer1_Timer(); };
    timer("Timer2").onTimer = [this] { Timer2_Timer(); };
    timer("Timer3").onTimer = [this] { Timer3_Timer(); };
    timer("Timer4").onTimer = [this] { Timer4_Timer(); };
    sprites_ = spritesOf(*this);
}

void Form1::Form_Load()
{
    // Shared, not copied: the strike tells its phase by which object the figure shows.
    imageBox("Image8").setPicture(imageBox("Image7", 0).picture());
    VCells = CellArray{};
    CCells = CellArray{};
    for (int slot = 0; slot < CellArray::placeCount; ++slot)
        VCells[slot] = isStartingHeart(slot) ? view::CellHeart : view::CellEmpty;
    Vtoc();
    // The sphere alone: the places are first drawn at the first repaint.
    pictureBox("Picture1").paintPicture(*imageBox("Image3", 0).picture(), 1200, 1320);
}

void Form1::Vtoc()
{
    for (int slot = 0; slot < CellArray::placeCount; ++slot)
        CCells[counterpart(slot)] = VCells[slot];
}

void Form1::Ctov()
{
    for (int slot = 0; slot < CellArray::placeCount; ++slot)
        VCells[counterpart(slot)] = CCells[slot];
}

void Form1::Drower()
{
    view::Drower(pictureBox("Picture1"), VCells, sprites_);
}

}  // namespace play
