// Twips, the unit of every place and size on the forms: 15 to the pixel.
#pragma once

#include <cmath>

namespace runtime {

constexpr int twipsPerPixel = 15;

// The pixel edge nearest to a position in twips.
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::floor(twips / twipsPerPixel + 0.5));
}

constexpr int pixelsToTwips(int pixels) { return pixels * twipsPerPixel; }

}  // namespace runtime
