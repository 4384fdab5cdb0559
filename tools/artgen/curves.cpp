// Catmull-Rom splines: the curve passes through each hand-placed point.
#include "curves.h"

#include <algorithm>

namespace artgen {

// Turns a few points into a dense curve by blending four neighbouring points per span; a list of
// fewer than two comes back unchanged.
std::vector<QPointF> smoothThrough(const std::vector<QPointF> &points, int steps)
{
    if (points.size() < 2)
        return points;
    std::vector<QPointF> curve;
    const int last = int(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const QPointF p0 = points[std::size_t(std::max(i - 1, 0))];
        const QPointF p1 = points[std::size_t(i)];
        const QPointF p2 = points[std::size_t(i + 1)];
        const QPointF p3 = points[std::size_t(std::min(i + 2, last))];
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            curve.push_back(0.5 * ((2.0 * p1) + (-p0 + p2) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2
                                   + (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t3));
        }
    }
    // Each span stops short of t = 1, where the next begins, so the final point is added here: 3
    // points with 4 steps give 9.
    curve.push_back(points.back());
    return curve;
}

} // namespace artgen
