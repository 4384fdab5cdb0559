// Between our pixel buffers and Qt's images.
#pragma once

#include "runtime/image.h"

#include <QImage>

namespace runtime::qt {

// A view of the buffer without a copy; valid while the buffer lives unchanged in size.
QImage wrap(const Image& image);
// A copy in our layout (0xAARRGGBB).
Image fromQImage(const QImage& image);

}  // namespace runtime::qt
