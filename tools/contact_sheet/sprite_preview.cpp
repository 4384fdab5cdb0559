// The two raster operations of the game's sprite painting, done pixel by pixel.
#include "sprite_preview.h"

namespace contactsheet {

// Centres the sprite and combines each pixel with the background, skipping those that fall outside
// it. A white mask pixel with a black sprite pixel leaves the background as it was; a black mask
// pixel clears it to 0, so the XOR yields the sprite's own colour.
QImage compositedOver(const QImage &background, const QImage &mask, const QImage &sprite)
{
    if (mask.size() != sprite.size() || background.isNull())
        return {};
    QImage result = background.convertToFormat(QImage::Format_RGB32);
    const QImage maskPixels = mask.convertToFormat(QImage::Format_RGB32);
    const QImage spritePixels = sprite.convertToFormat(QImage::Format_RGB32);
    const int left = (result.width() - sprite.width()) / 2;
    const int top = (result.height() - sprite.height()) / 2;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (!result.rect().contains(left + x, top + y))
                continue;
            QRgb pixel = result.pixel(left + x, top + y);
            pixel &= maskPixels.pixel(x, y);
            pixel ^= spritePixels.pixel(x, y) & 0x00ffffff;
            // The XOR left alpha out, so it is set to opaque here.
            result.setPixel(left + x, top + y, pixel | 0xff000000);
        }
    }
    return result;
}

} // namespace contactsheet
