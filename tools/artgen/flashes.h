// The two strike flashes: blurred yellow zigzags of light on black.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int flashWidth = 74;
inline constexpr int flashHeight = 32;

QImage drawFirstFlash();
QImage drawSecondFlash();

} // namespace artgen
