// The combo picture: デジャビュ!! in blue pixel lettering on black.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int comboWidth = 59;
inline constexpr int comboHeight = 22;

// Every pixel is a shade of pure blue: red and green are always zero.
QImage drawComboLettering();

} // namespace artgen
