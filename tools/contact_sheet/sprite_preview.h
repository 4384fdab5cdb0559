// Each sprite as the game paints it over the sphere: its mask with AND,
// then the sprite itself with exclusive or.
#pragma once

#include <QImage>

namespace contactsheet {

// The sprite and mask composited at the middle of the background; returns
// an empty image when the sizes do not match.
QImage compositedOver(const QImage &background, const QImage &mask, const QImage &sprite);

} // namespace contactsheet
