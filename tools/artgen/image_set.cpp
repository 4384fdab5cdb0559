// Which drawing goes into which file. The names follow the game's forms:
// form, control and (for a control array) index.
#include "image_set.h"

#include "mushroom_sprites.h"

namespace artgen {
namespace {

QString bitmapName(const char *control, int index)
{
    return QStringLiteral("Form1_%1_%2.bmp").arg(QLatin1String(control)).arg(index);
}

void addMushrooms(std::vector<PictureFile> &pictures)
{
    for (const MushroomView &view : drawMushroomViews()) {
        pictures.push_back({bitmapName("Image1", view.view), mushroomMask(view)});
        pictures.push_back({bitmapName("Image4", view.view), mushroomSprite(view, MushroomStage::Blue)});
        pictures.push_back({bitmapName("Image2", view.view), mushroomSprite(view, MushroomStage::Purple)});
        pictures.push_back({bitmapName("Image5", view.view), mushroomSprite(view, MushroomStage::Pink)});
    }
}

} // namespace

std::vector<PictureFile> drawImageSet()
{
    std::vector<PictureFile> pictures;
    addMushrooms(pictures);
    return pictures;
}

} // namespace artgen
