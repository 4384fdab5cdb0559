// The wobble is a sum of two slow waves with seeded phases, pushed out
// along the curve's normal; each pass also starts and stops a little off
// the mark, which is what makes the doubled lines look drawn by hand.
#include "sketch_pen.h"

#include "curves.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace artgen {

// Turns a few placed points into painted pen strokes. For each pass, draw() asks wavered() for a
// fresh copy of the stroke, and wavered() takes its jitter, phases and wave rates from the one
// generator the pen owns. Since every number taken moves that generator on, adding, dropping or
// reordering strokes changes those drawn later with the same pen.
double SeededRandom::unit()
{
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits give at most 16777215/16777216, so 1.0 is never reached.
    return (m_state >> 8) / double(1u << 24);
}

double SeededRandom::between(double low, double high)
{
    return low + (high - low) * unit();
}

std::vector<QPointF> SketchPen::wavered(const std::vector<QPointF> &points, double wobble)
{
    std::vector<QPointF> jittered;
    for (const QPointF &p : points)
        jittered.emplace_back(p.x() + m_random.between(-0.5, 0.5) * wobble,
                              p.y() + m_random.between(-0.5, 0.5) * wobble);
    const std::vector<QPointF> curve = smoothThrough(jittered, 8);
    const double phaseA = m_random.between(0.0, 6.283), phaseB = m_random.between(0.0, 6.283);
    const double waveA = m_random.between(0.05, 0.09), waveB = m_random.between(0.17, 0.27);
    std::vector<QPointF> result;
    double along = 0.0;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const QPointF next = curve[std::min(i + 1, curve.size() - 1)];
        const QPointF previous = curve[i == 0 ? 0 : i - 1];
        QPointF tangent = next - previous;
        const double length = std::hypot(tangent.x(), tangent.y());
        // Coinciding neighbours give no direction; skipping the division avoids 0/0, and the point
        // then gets almost no drift.
        if (length > 1e-9)
            tangent /= length;
        if (i > 0)
            along += std::hypot(curve[i].x() - curve[i - 1].x(), curve[i].y() - curve[i - 1].y());
        // The weights add up to 1, so the drift stays within wobble either way. A waveA of 0.05
        // repeats about every 126 pixels.
        const double drift = wobble * (0.7 * std::sin(along * waveA + phaseA) + 0.3 * std::sin(along * waveB + phaseB));
        result.push_back(curve[i] + QPointF(-tangent.y(), tangent.x()) * drift);
    }
    return result;
}

void SketchPen::draw(QPainter &painter, const std::vector<QPointF> &points, const PenStyle &style)
{
    for (int pass = 0; pass < style.passes; ++pass) {
        const std::vector<QPointF> line = wavered(points, style.wobble);
        // Needs at least one point, as front() on an empty vector is undefined.
        QPainterPath path(line.front());
        for (std::size_t i = 1; i < line.size(); ++i)
            path.lineTo(line[i]);
        QColor colour = style.colour;
        // Later passes are fainter: an alpha of 0.5 becomes 0.3.
        colour.setAlphaF(float(style.colour.alphaF() * (pass == 0 ? 1.0 : 0.6)));
        painter.setPen(QPen(colour, style.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

} // namespace artgen
