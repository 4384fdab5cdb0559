// Turning a densely sampled curve into a line of single pixels, the way a
// pixel artist draws one: every pixel touches the next, and no corner is doubled.
#pragma once

#include <QPoint>
#include <QPointF>

#include <vector>

namespace artgen {

// For pixels listed along a curve (repeats allowed), the indexes of those
// that make the clean line.
std::vector<int> cleanChain(const std::vector<QPoint> &pixels);

// The clean line of pixels along a curve given in continuous coordinates
// (pixel x covers x .. x + 1).
std::vector<QPoint> pixelLine(const std::vector<QPointF> &curve);

} // namespace artgen
