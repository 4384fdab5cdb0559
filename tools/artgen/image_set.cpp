// Which drawing goes into which file. The names follow the game's forms:
// form, control and (for a control array) index.
#include "image_set.h"

#include "combo_lettering.h"
#include "crosshair.h"
#include "figure.h"
#include "form_icon.h"
#include "flashes.h"
#include "items.h"
#include "mushroom_sprites.h"
#include "result_sketch.h"
#include "sphere.h"
#include "title_lettering.h"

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

void addSpheres(std::vector<PictureFile> &pictures)
{
    pictures.push_back({bitmapName("Image3", 0), drawSphere(0)});
    pictures.push_back({bitmapName("Image3", 1), drawSphere(1)});
}

// Masks 0 to 2 and the items 3 to 5, in the order bomb, grey heart, red heart.
void addItems(std::vector<PictureFile> &pictures)
{
    const Item items[] = {Item::Bomb, Item::GreyHeart, Item::RedHeart};
    for (int i = 0; i < 3; ++i) {
        const ItemPictures drawn = drawItem(items[i]);
        pictures.push_back({bitmapName("Image6", i), drawn.mask});
        pictures.push_back({bitmapName("Image6", i + 3), drawn.sprite});
    }
}

// The resting frame, and the lit frame twice: the game tells the two lit
// phases apart by which picture it holds, so both must exist, byte for byte alike.
void addFigure(std::vector<PictureFile> &pictures)
{
    const QImage lit = drawLitFigure();
    pictures.push_back({bitmapName("Image7", 0), drawRestingFigure()});
    pictures.push_back({bitmapName("Image7", 1), lit});
    pictures.push_back({bitmapName("Image7", 4), lit});
    pictures.push_back({bitmapName("Image7", 2), drawFirstFlash()});
    pictures.push_back({bitmapName("Image7", 3), drawSecondFlash()});
}

void addMarks(std::vector<PictureFile> &pictures)
{
    pictures.push_back({QStringLiteral("Form1_Image9.ico"), drawCrosshair()});
    pictures.push_back({QStringLiteral("Form1_Image10.bmp"), drawComboLettering()});
}

void addTitleAndResult(std::vector<PictureFile> &pictures)
{
    pictures.push_back({QStringLiteral("Form2_Image1.bmp"), drawTitleLettering()});
    pictures.push_back({QStringLiteral("Form3_Image1.bmp"), drawResultSketch()});
}

// One icon, written three times: each form loads its own copy.
void addFormIcons(std::vector<PictureFile> &pictures)
{
    const QImage icon = drawFormIcon();
    for (const char *form : {"Form1", "Form2", "Form3"})
        pictures.push_back({QStringLiteral("%1_Icon.ico").arg(QLatin1String(form)), icon});
}

} // namespace

std::vector<PictureFile> drawImageSet()
{
    std::vector<PictureFile> pictures;
    addMushrooms(pictures);
    addSpheres(pictures);
    addItems(pictures);
    addFigure(pictures);
    addMarks(pictures);
    addTitleAndResult(pictures);
    addFormIcons(pictures);
    return pictures;
}

} // namespace artgen
