// Between our pixel buffers and colours and Qt's.
#pragma once

#include "runtime/colour.h"
#include "runtime/image.h"

#include <QColor>
#include <QImage>

namespace runtime::qt {

// A view of the buffer without a copy; valid while the buffer lives unchanged in size.
QImage wrap(const Image& image);
// A copy in our layout (0xAARRGGBB).
Image fromQImage(const QImage& image);

inline QColor toQColor(Colour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

}  // namespace runtime::qt
