// The figure's frames: at rest in sketchy blue lines, and lit, the same
// lines in olive-yellow with the head glowing and light spilling from the
// forehead towards the sphere.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int figureWidth = 203;
inline constexpr int figureHeight = 260;

QImage drawRestingFigure();
QImage drawLitFigure();

} // namespace artgen
