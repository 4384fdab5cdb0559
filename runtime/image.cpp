#include "runtime/image.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

// Where the CPU has them, the fill and the row loops also get a build for
// 256-bit vectors, chosen once at start-up: a repaint spends nearly all its
// time in them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define POLKANIA_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define POLKANIA_WIDE_VECTORS
#endif

namespace runtime {

// Negative sizes become 0 and give an image without pixels. The product is formed in size_t, so
// that it does not overflow int.
Image::Image(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{
}

POLKANIA_WIDE_VECTORS void Image::fill(std::uint32_t value)
{
    std::fill(pixels_.begin(), pixels_.end(), value);
}

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// The alpha byte is set again after each operation. Xor depends on it: two opaque pixels have 0xFF
// there, which cancel to 0.
template <RasterOp op>
std::uint32_t combine(std::uint32_t source, std::uint32_t target)
{
    if constexpr (op == RasterOp::Copy)
        return source | opaque;
    else if constexpr (op == RasterOp::And)
        return (source & target) | opaque;
    else
        return (source ^ target) | opaque;
}

// Rows at the source's own size: no sample tables, one tight loop per row.
// GCC vectorises it, with a scalar tail and a fallback for rows that overlap,
// only under the cost model that runtime/CMakeLists.txt gives this file.
// A mirrored row reads `from` backwards from the last pixel it shows; a
// negative `fromStride` walks the source upwards.
template <RasterOp op, bool mirrored>
POLKANIA_WIDE_VECTORS void combineRows(std::uint32_t* to, std::ptrdiff_t toStride,
                                       const std::uint32_t* from, std::ptrdiff_t fromStride,
                                       int count, int rows)
{
    for (int y = 0; y < rows; ++y) {
        std::uint32_t* target = to + y * toStride;
        const std::uint32_t* source = from + y * fromStride;
        for (int i = 0; i < count; ++i)
            target[i] = combine<op>(mirrored ? source[-i] : source[i], target[i]);
    }
}

// The nearest-neighbour source offset of target pixel `i`, mirrored when asked.
int sampleOffset(int i, int targetSize, int sourceSize, bool mirrored)
{
    // Samples at the middle of the target pixel, (i + 1/2) * sourceSize / targetSize, doubled to
    // stay in whole numbers. Enlarging 2 pixels to 4 reads 0, 0, 1, 1; reducing 4 to 2 reads 1, 3.
    // The long long keeps the product from overflowing.
    const long long scaled = (2LL * i + 1) * sourceSize / (2LL * targetSize);
    const int offset = static_cast<int>(std::min<long long>(scaled, sourceSize - 1));
    return mirrored ? sourceSize - 1 - offset : offset;
}

// The part of the target rectangle that lies on the target.
struct Visible {
    int left;
    int top;
    // Right and bottom lie one past the last visible pixel.
    int right;
    int bottom;
};

template <RasterOp op>
void paintScaled(Image& target, PixelRect to, Visible visible, const Image& source, PixelRect from,
                 bool mirrorX, bool mirrorY)
{
    // The source columns are the same for every row, so they are worked out once.
    std::vector<int> columns(static_cast<std::size_t>(visible.right - visible.left));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Counted from the rectangle's own edge, not the clipped one: with to.x = -3 the first
        // visible column is 3.
        const int column = visible.left - to.x + static_cast<int>(i);
        columns[i] = from.x + sampleOffset(column, to.width, from.width, mirrorX);
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        const std::uint32_t* sourceRow =
            source.row(from.y + sampleOffset(y - to.y, to.height, from.height, mirrorY));
        std::uint32_t* targetRow = target.row(y) + visible.left;
        for (std::size_t i = 0; i < columns.size(); ++i)
            targetRow[i] = combine<op>(sourceRow[columns[i]], targetRow[i]);
    }
}

template <RasterOp op>
void paintUnscaled(Image& target, PixelRect to, Visible visible, const Image& source,
                   PixelRect from, bool mirrorX, bool mirrorY)
{
    const int firstColumn = visible.left - to.x;
    const int firstRow = visible.top - to.y;
    // The source pixel under the first visible target pixel. Mirrored, with a width of 10 and 3
    // columns hidden on the left, it is from.x + 10 - 1 - 3 = from.x + 6, and the row loop reads
    // leftwards from there.
    const int sourceX = from.x + (mirrorX ? from.width - 1 - firstColumn : firstColumn);
    const int sourceY = from.y + (mirrorY ? from.height - 1 - firstRow : firstRow);
    std::uint32_t* first = target.row(visible.top) + visible.left;
    const std::uint32_t* firstSource = source.row(sourceY) + sourceX;
    // Rows follow one another without padding, so an image's width is also its stride in pixels.
    const std::ptrdiff_t fromStride = mirrorY ? -std::ptrdiff_t{source.width()} : source.width();
    const int count = visible.right - visible.left;
    const int rows = visible.bottom - visible.top;
    if (mirrorX)
        combineRows<op, true>(first, target.width(), firstSource, fromStride, count, rows);
    else
        combineRows<op, false>(first, target.width(), firstSource, fromStride, count, rows);
}

template <RasterOp op>
void paintWith(Image& target, PixelRect to, const Image& source, PixelRect from, bool mirrorX,
               bool mirrorY)
{
    const Visible visible{std::max(to.x, 0), std::max(to.y, 0),
                          std::min(to.x + to.width, target.width()),
                          std::min(to.y + to.height, target.height())};
    if (visible.left >= visible.right || visible.top >= visible.bottom)
        return;
    if (to.width == from.width && to.height == from.height)
        paintUnscaled<op>(target, to, visible, source, from, mirrorX, mirrorY);
    else
        paintScaled<op>(target, to, visible, source, from, mirrorX, mirrorY);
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
    // Only the source shrinks here; the target keeps its size. A source from -5 with a width of 20
    // leaves columns 0 to 14, which are then spread over the whole target width.
    const PixelRect from{sourceLeft, sourceTop, sourceRight - sourceLeft, sourceBottom - sourceTop};
    // A negative source size also ends here, so mirroring is asked for by the sign of the target
    // size alone.
    if (from.width <= 0 || from.height <= 0 || targetRect.width == 0 || targetRect.height == 0)
        return;

    const bool mirrorX = targetRect.width < 0;
    const bool mirrorY = targetRect.height < 0;
    PixelRect to = targetRect;
    // A negative size reaches back from the given edge: x = 100 with a width of -30 becomes x = 70
    // with a width of 30, covering the same pixels.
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
