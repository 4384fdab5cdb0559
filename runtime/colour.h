// Colours as the form descriptions give them: 24-bit values with red in the low byte.
#pragma once

#include <cstdint>

namespace runtime {

using Colour = std::uint32_t;  // &H00BBGGRR&

constexpr Colour rgb(int red, int green, int blue)
{
    return static_cast<Colour>((red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF));
}

constexpr int redOf(Colour colour) { return static_cast<int>(colour & 0xFF); }
constexpr int greenOf(Colour colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int blueOf(Colour colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The pixel layout of our images: 0xAARRGGBB, opaque.
constexpr std::uint32_t toPixel(Colour colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(colour)) << 16)
           | (static_cast<std::uint32_t>(greenOf(colour)) << 8)
           | static_cast<std::uint32_t>(blueOf(colour));
}

}  // namespace runtime
