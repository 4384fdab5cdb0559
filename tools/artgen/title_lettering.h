// The title picture: ポルカニア in solid blue on black, each letter ringed
// a little apart by a jagged outline of the same blue.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int titleWidth = 190;
inline constexpr int titleHeight = 104;

QImage drawTitleLettering();

} // namespace artgen
