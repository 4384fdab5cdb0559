// The repaint: one clear, the sphere, then each visible place as its mask
// ANDed and its picture XORed in, back to front.
#include "view/drower.h"

#include "view/place_table.h"

namespace view {

namespace {

// The sphere's top-left corner; it is painted at its own size.
constexpr float sphereX = 1200;
constexpr float sphereY = 1320;

const runtime::Picture* pictureOf(const SpriteSet& sprites, PictureRef ref, int view)
{
    const auto viewIndex = static_cast<std::size_t>(view);
    switch (ref.holder) {
    case Holder::Image1:
        return sprites.masks[viewIndex].get();
    case Holder::Image2:
        return sprites.stage2[viewIndex].get();
    case Holder::Image4:
        return sprites.stage1[viewIndex].get();
    case Holder::Image5:
        return sprites.stage3[viewIndex].get();
    case Holder::Image6:
        return sprites.items[static_cast<std::size_t>(ref.index)].get();
    }
    return nullptr;
}

void paintSprite(runtime::PictureBox& surface, const Place& row, const PictureChoice& choice,
                 const SpriteSet& sprites)
{
    const runtime::Picture* mask = pictureOf(sprites, choice.mask, row.view);
    const runtime::Picture* picture = pictureOf(sprites, choice.picture, row.view);
    // A sprite set not yet filled in paints nothing rather than crash.
    if (!mask || !picture)
        return;
    const bool mushroom = choice.anchor == Anchor::MushroomPoint;
    const auto x = static_cast<float>(mushroom ? row.mushroomX : row.itemX);
    const auto y = static_cast<float>(mushroom ? row.mushroomY : row.itemY);
    runtime::PaintOptions options{.width = mushroom ? row.width : itemWidth,
                                  .height = mushroom ? row.height : itemHeight,
                                  .source = choice.source,
                                  .op = runtime::RasterOp::And};
    surface.paintPicture(*mask, x, y, options);
    options.op = runtime::RasterOp::Xor;
    surface.paintPicture(*picture, x, y, options);
}

}  // namespace

void Drower(runtime::PictureBox& surface, const CellArray& vCells, const SpriteSet& sprites)
{
    surface.clear();
    if (sprites.sphere)
        surface.paintPicture(*sprites.sphere, sphereX, sphereY);
    for (const Place& row : PlaceTable) {
        const std::int16_t code = vCells[row.place];
        if (code < CellStage1 || code > CellGreyHeart)
            continue;
        paintSprite(surface, row, PictureChoices[static_cast<std::size_t>(code - CellStage1)],
                    sprites);
    }
}

}  // namespace view
