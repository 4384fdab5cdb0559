// Where and how the renderer paints each visible place, and which pictures a
// cell code paints there: the two tables behind every repaint.
#pragma once

#include "runtime/controls.h"
#include "view/cells.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace view {

// One visible place. A negative width or height mirrors the mushroom so that
// it points away from the centre of the sphere; items always stand upright.
struct Place {
    std::string_view onScreen;
    int place;  // its slot of VCells
    int view;   // ViewIndex, 1 to 7
    int mushroomX;
    int mushroomY;
    std::int16_t width;
    std::int16_t height;
    int itemX;
    int itemY;
};

// Painting order, back to front: where places overlap the later one is in
// front. Every value is as designed, not derived from the sphere's geometry
// (place 1's mushroom stands at x 1360 and its item at 360).
inline constexpr std::array<Place, 17> PlaceTable{{
    {"outer ring, top", 22, 6, 1800, 600, 1005, 900, 1800, 600},
    {"inner ring, top", 25, 5, 1800, 1280, 1005, 900, 1800, 1280},
    {"centre", 3, 7, 1800, 1920, 1005, 900, 1800, 1920},
    {"inner ring, bottom", 7, 5, 1800, 3340, 1005, -900, 1800, 2440},
    {"outer ring, bottom", 10, 6, 1800, 4260, 1005, -900, 1800, 3360},
    {"outer ring, left", 1, 3, 1360, 1920, -1005, 900, 360, 1920},
    {"inner ring, left", 2, 1, 2165, 1920, -1005, 900, 1160, 1920},
    {"inner ring, right", 4, 1, 2440, 1920, 1005, 900, 2440, 1920},
    {"outer ring, right (TargetCell)", 5, 3, 3240, 1920, 1005, 900, 3240, 1920},
    {"outer ring, top left", 21, 4, 1845, 960, -1005, 900, 840, 960},
    {"outer ring, top right", 23, 4, 2760, 960, 1005, 900, 2760, 960},
    {"outer ring, bottom left", 9, 4, 1845, 3780, -1005, -900, 840, 2880},
    {"outer ring, bottom right", 11, 4, 2760, 3780, 1005, -900, 2760, 2880},
    {"inner ring, top right", 0, 2, 2520, 1200, 1005, 900, 2520, 1200},
    {"inner ring, bottom right", 8, 2, 2520, 3540, 1005, -900, 2520, 2640},
    {"inner ring, bottom left", 6, 2, 2085, 3540, -1005, -900, 1080, 2640},
    {"inner ring, top left", 24, 2, 2085, 1200, -1005, 900, 1080, 1200},
}};

// The picture holders of the game form that a repaint takes pictures from.
enum class Holder { Image1, Image2, Image4, Image5, Image6 };

// The mushroom holders are indexed by the place's view, Image6 by a fixed index.
inline constexpr int byView = -1;

struct PictureRef {
    Holder holder;
    int index;
};

// Mushrooms stand at the place's mushroom point with its signed size; items
// at its item point, upright, at their own size.
enum class Anchor { MushroomPoint, ItemPoint };

inline constexpr std::int16_t itemWidth = 735;
inline constexpr std::int16_t itemHeight = 825;

struct PictureChoice {
    std::string_view name;
    std::int16_t code;
    PictureRef mask;     // painted with AND
    PictureRef picture;  // painted with exclusive or
    Anchor anchor;
    runtime::SourceRect source;  // always the whole picture
};

// Codes 1 to 6 in order; every other code paints nothing.
inline constexpr std::array<PictureChoice, 6> PictureChoices{{
    {"CellStage1", CellStage1, {Holder::Image1, byView}, {Holder::Image4, byView},
     Anchor::MushroomPoint, {0, 0, 1005, 900}},
    {"CellStage2", CellStage2, {Holder::Image1, byView}, {Holder::Image2, byView},
     Anchor::MushroomPoint, {0, 0, 1005, 900}},
    {"CellStage3", CellStage3, {Holder::Image1, byView}, {Holder::Image5, byView},
     Anchor::MushroomPoint, {0, 0, 1005, 900}},
    {"CellBomb", CellBomb, {Holder::Image6, 0}, {Holder::Image6, 3}, Anchor::ItemPoint,
     {0, 0, itemWidth, itemHeight}},
    {"CellHeart", CellHeart, {Holder::Image6, 2}, {Holder::Image6, 5}, Anchor::ItemPoint,
     {0, 0, itemWidth, itemHeight}},
    {"CellGreyHeart", CellGreyHeart, {Holder::Image6, 1}, {Holder::Image6, 4}, Anchor::ItemPoint,
     {0, 0, itemWidth, itemHeight}},
}};

namespace checks {

constexpr bool placesAreDistinct()
{
    for (std::size_t i = 0; i < PlaceTable.size(); ++i) {
        for (std::size_t j = i + 1; j < PlaceTable.size(); ++j) {
            if (PlaceTable[i].place == PlaceTable[j].place)
                return false;
        }
    }
    return true;
}

// Only the visible half: slots 0 to 11 and 21 to 25; 12 to 20 and 26 never.
constexpr bool placesAreVisible()
{
    for (const Place& row : PlaceTable) {
        if (row.place < 0 || row.place > 25 || (row.place >= 12 && row.place <= 20))
            return false;
    }
    return true;
}

constexpr bool viewsAndSizesAreNatural()
{
    for (const Place& row : PlaceTable) {
        if (row.view < 1 || row.view > 7 || (row.width != 1005 && row.width != -1005)
            || (row.height != 900 && row.height != -900))
            return false;
    }
    return true;
}

// Row k holds code k + 1, and every item's picture is its mask's index plus 3.
constexpr bool choicesFollowTheCodes()
{
    for (std::size_t i = 0; i < PictureChoices.size(); ++i) {
        const PictureChoice& choice = PictureChoices[i];
        if (choice.code != static_cast<std::int16_t>(i + 1))
            return false;
        const bool item = choice.anchor == Anchor::ItemPoint;
        if (item && (choice.mask.holder != Holder::Image6 || choice.picture.holder != Holder::Image6
                     || choice.picture.index != choice.mask.index + 3))
            return false;
        if (!item && (choice.mask.holder != Holder::Image1 || choice.picture.index != byView))
            return false;
    }
    return true;
}

}  // namespace checks

static_assert(PlaceTable.size() == 17, "the visible half has 17 places");
static_assert(checks::placesAreDistinct(), "each place is painted once");
static_assert(checks::placesAreVisible(), "the hidden half (12 to 20) and slot 26 are never drawn");
static_assert(checks::viewsAndSizesAreNatural(), "sprites are mirrored, never stretched");
static_assert(checks::choicesFollowTheCodes(), "one row per code 1 to 6, in order");

}  // namespace view
