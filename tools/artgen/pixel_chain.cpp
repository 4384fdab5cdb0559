// A pixel between two that already touch diagonally only makes an L-shaped
// corner, so it is dropped.
#include "pixel_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {

// For (0,0), (1,0), (1,1) the last pixel lies diagonally next to the first, so index 1 is popped
// and 0 and 2 remain. Gaps between listed pixels are not filled; the caller must sample densely
// enough.
std::vector<int> cleanChain(const std::vector<QPoint> &pixels)
{
    std::vector<int> kept;
    for (int i = 0; i < int(pixels.size()); ++i) {
        if (!kept.empty() && pixels[std::size_t(kept.back())] == pixels[std::size_t(i)])
            continue;
        if (kept.size() >= 2) {
            const QPoint step = pixels[std::size_t(i)] - pixels[std::size_t(kept[kept.size() - 2])];
            if (std::abs(step.x()) == 1 && std::abs(step.y()) == 1)
                kept.pop_back();
        }
        kept.push_back(i);
    }
    return kept;
}

std::vector<QPoint> pixelLine(const std::vector<QPointF> &curve)
{
    std::vector<QPoint> pixels;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const QPointF from = curve[i], to = curve[i + 1];
        // Four samples a pixel of length: a segment 3 long gets 12. At least one step avoids
        // dividing by zero when two points coincide.
        const int steps = std::max(1, int(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y()) * 4.0)));
        for (int s = 0; s < steps; ++s) {
            const QPointF p = from + (to - from) * (double(s) / steps);
            pixels.emplace_back(int(std::floor(p.x())), int(std::floor(p.y())));
        }
    }
    // Each segment leaves out its end point because the next one starts there, so the curve's last
    // point is added here.
    if (!curve.empty())
        pixels.emplace_back(int(std::floor(curve.back().x())), int(std::floor(curve.back().y())));
    std::vector<QPoint> line;
    for (int i : cleanChain(pixels))
        line.push_back(pixels[std::size_t(i)]);
    return line;
}

} // namespace artgen
