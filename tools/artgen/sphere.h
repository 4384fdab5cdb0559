// The sphere the mushrooms grow on: a dark ball covered in a curved
// checkerboard of stitched panels, lit from the upper left.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int sphereWidth = 144;
inline constexpr int sphereHeight = 145;

// panelShift 0 gives the sphere the game paints; 1 moves the checkerboard
// on by one panel so that dark and light panels change places.
QImage drawSphere(int panelShift);

} // namespace artgen
