// The figure beside the sphere, as the strokes an artist would put down: a
// hunched person seen from the side, facing left, head bowed, one hand
// pressed to the top of the head. Positions are pixels in the figure's
// frame; everything lies in its top-left 153 x 237, the part the game shows.
#pragma once

#include <QPointF>

#include <vector>

namespace artgen {

enum class FigurePart { Head, Hand, Body };

struct FigureStroke
{
    const char *name;
    FigurePart part;
    std::vector<QPointF> points;
};

const std::vector<FigureStroke> &figureStrokes();

} // namespace artgen
