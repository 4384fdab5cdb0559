/*
 * Passes pixels between Image and QImage, as a view one way and a copy the other; both sides hold
 * 32-bit 0xAARRGGBB words, so no channel is reordered.
 */
#include "runtime/qt/images.h"

#include <cstring>

namespace runtime::qt {

QImage wrap(const Image& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                  image.width() * 4, QImage::Format_ARGB32);
}

Image fromQImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Image result(argb.width(), argb.height());
    // Goes by scan line, so the copy does not rely on how QImage spaces its rows.
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(result.row(y), argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
    return result;
}

}  // namespace runtime::qt
