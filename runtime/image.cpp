#include "runtime/image.h"

#include <algorithm>
#include <cstdlib>

namespace runtime {

Image::Image(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{
}

void Image::fill(std::uint32_t value)
{
    std::fill(pixels_.begin(), pixels_.end(), value);
}

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// One row of the operation; `step` is +1, or -1 for a mirrored row, in which
// case `source` points at the row's last pixel to be read.
template <RasterOp op>
void combineRow(std::uint32_t* target, const std::uint32_t* source, int count, int step)
{
    if (step == 1) {
        for (int i = 0; i < count; ++i) {
            if constexpr (op == RasterOp::Copy)
                target[i] = source[i] | opaque;
            else if constexpr (op == RasterOp::And)
                target[i] = (source[i] & target[i]) | opaque;
            else
                target[i] = (source[i] ^ target[i]) | opaque;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = source[-i];
            if constexpr (op == RasterOp::Copy)
                target[i] = s | opaque;
            else if constexpr (op == RasterOp::And)
                target[i] = (s & target[i]) | opaque;
            else
                target[i] = (s ^ target[i]) | opaque;
        }
    }
}

template <RasterOp op>
void combineScaledRow(std::uint32_t* target, const std::uint32_t* sourceRow,
                      const std::vector<int>& columns, int first, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = sourceRow[columns[static_cast<std::size_t>(first + i)]];
        if constexpr (op == RasterOp::Copy)
            target[i] = s | opaque;
        else if constexpr (op == RasterOp::And)
            target[i] = (s & target[i]) | opaque;
        else
            target[i] = (s ^ target[i]) | opaque;
    }
}

// Nearest-neighbour sample positions: for each of `targetSize` pixels the
// source offset, mirrored when asked.
std::vector<int> samplePositions(int targetSize, int sourceSize, bool mirrored)
{
    std::vector<int> positions(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        const long long scaled = (2LL * i + 1) * sourceSize / (2LL * targetSize);
        const int offset = static_cast<int>(std::min<long long>(scaled, sourceSize - 1));
        positions[static_cast<std::size_t>(i)] = mirrored ? sourceSize - 1 - offset : offset;
    }
    return positions;
}

template <RasterOp op>
void paintWith(Image& target, PixelRect to, const Image& source, PixelRect from, bool mirrorX,
               bool mirrorY)
{
    // The visible part of the target rectangle.
    const int left = std::max(to.x, 0);
    const int top = std::max(to.y, 0);
    const int right = std::min(to.x + to.width, target.width());
    const int bottom = std::min(to.y + to.height, target.height());
    if (left >= right || top >= bottom)
        return;

    const std::vector<int> rows = samplePositions(to.height, from.height, mirrorY);
    const int count = right - left;
    const int first = left - to.x;
    if (to.width == from.width) {
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* sourceRow =
                source.row(from.y + rows[static_cast<std::size_t>(y - to.y)]) + from.x;
            const std::uint32_t* start =
                mirrorX ? sourceRow + (from.width - 1 - first) : sourceRow + first;
            combineRow<op>(target.row(y) + left, start, count, mirrorX ? -1 : 1);
        }
        return;
    }
    const std::vector<int> columns = samplePositions(to.width, from.width, mirrorX);
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* sourceRow =
            source.row(from.y + rows[static_cast<std::size_t>(y - to.y)]) + from.x;
        combineScaledRow<op>(target.row(y) + left, sourceRow, columns, first, count);
    }
}

}  // namespace

void paint(Image& target, PixelRect targetRect, const Image& source, PixelRect sourceRect,
           RasterOp op)
{
    // Clip the source rectangle to the source picture.
    const int sourceLeft = std::clamp(sourceRect.x, 0, source.width());
    const int sourceTop = std::clamp(sourceRect.y, 0, source.height());
    const int sourceRight = std::clamp(sourceRect.x + sourceRect.width, 0, source.width());
    const int sourceBottom = std::clamp(sourceRect.y + sourceRect.height, 0, source.height());
    const PixelRect from{sourceLeft, sourceTop, sourceRight - sourceLeft, sourceBottom - sourceTop};
    if (from.width <= 0 || from.height <= 0 || targetRect.width == 0 || targetRect.height == 0)
        return;

    const bool mirrorX = targetRect.width < 0;
    const bool mirrorY = targetRect.height < 0;
    PixelRect to = targetRect;
    if (mirrorX) {
        to.x += to.width;
        to.width = -to.width;
    }
    if (mirrorY) {
        to.y += to.height;
        to.height = -to.height;
    }
    switch (op) {
    case RasterOp::Copy:
        paintWith<RasterOp::Copy>(target, to, source, from, mirrorX, mirrorY);
        break;
    case RasterOp::And:
        paintWith<RasterOp::And>(target, to, source, from, mirrorX, mirrorY);
        break;
    case RasterOp::Xor:
        paintWith<RasterOp::Xor>(target, to, source, from, mirrorX, mirrorY);
        break;
    }
}

}  // namespace runtime
