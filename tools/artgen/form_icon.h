// The icon of all three forms and of the program: a purple lattice
// mushroom standing upright, its lattice lines showing as dark stripes.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int iconSide = 32;

// Opaque purples on full transparency, fewer than 256 colours.
QImage drawFormIcon();

} // namespace artgen
