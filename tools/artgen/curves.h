// Smooth curves through hand-placed points.
#pragma once

#include <QPointF>

#include <vector>

namespace artgen {

// A Catmull-Rom spline through every point, `steps` samples per span; the
// ends are held by repeating the first and last points.
std::vector<QPointF> smoothThrough(const std::vector<QPointF> &points, int steps);

} // namespace artgen
