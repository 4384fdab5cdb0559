// The red crosshair that marks the place the figure strikes.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int crosshairSide = 32;

// Pure red on full transparency, nothing in between.
QImage drawCrosshair();

} // namespace artgen
