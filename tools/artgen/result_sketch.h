// The result screen's background: a faint sketch in dark greys on black.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int resultWidth = 241;
inline constexpr int resultHeight = 109;
inline constexpr int resultBrightestGrey = 55;

// 8 bits a pixel; the palette is the 256 greys, entry i being grey i.
QImage drawResultSketch();

} // namespace artgen
