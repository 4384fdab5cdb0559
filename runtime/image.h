// A plain pixel buffer (0xAARRGGBB) and the one paint operation that every
// drawing of the game goes through: copy, AND or exclusive or, mirrored and
// scaled as asked, clipped to the destination.
#pragma once

#include <cstdint>
#include <vector>

namespace runtime {

// Raster operation codes of the drawing surface.
enum class RasterOp : std::int32_t {
    Copy = 13369376,  // SRCCOPY: destination := source
    And = 8913094,    // SRCAND: destination := source AND destination
    Xor = 6684742,    // SRCINVERT: destination := source XOR destination
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0xFF000000u);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }

    std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t value) { pixels_[index(x, y)] = value; }
    const std::uint32_t* row(int y) const { return pixels_.data() + index(0, y); }
    std::uint32_t* row(int y) { return pixels_.data() + index(0, y); }
    const std::uint32_t* data() const { return pixels_.data(); }

    void fill(std::uint32_t value);

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)
               + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Paints `source` (the part `sourceRect`, clipped to the source) into
// `target` at `targetRect`. A negative target width or height mirrors that
// axis; the target rectangle then spans from x + width to x. A target size that
// differs from the source size scales by nearest neighbour. The alpha byte of
// the result is always opaque.
void paint(Image& target, PixelRect targetRect, const Image& source, PixelRect sourceRect,
           RasterOp op);

}  // namespace runtime
