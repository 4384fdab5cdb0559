// A pen that wavers a little, like a hand drawing quickly: each stroke
// follows a smooth curve through hand-placed points, drifts off it by a
// slow, seeded wobble, and can be gone over more than once.
#pragma once

#include <QColor>
#include <QPointF>

#include <cstdint>
#include <vector>

class QPainter;

namespace artgen {

// A small, fixed generator: the same seed gives the same drawing everywhere.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    double unit();                          // in [0, 1)
    double between(double low, double high);

private:
    std::uint32_t m_state;
};

struct PenStyle
{
    QColor colour;
    double width = 1.0;
    double wobble = 0.8;  // how far, in pixels, the line drifts off its path
    int passes = 2;       // how many times the stroke is gone over
};

class SketchPen
{
public:
    explicit SketchPen(std::uint32_t seed) : m_random(seed) {}

    void draw(QPainter &painter, const std::vector<QPointF> &points, const PenStyle &style);

    // The wavering copy of a stroke that one pass draws.
    std::vector<QPointF> wavered(const std::vector<QPointF> &points, double wobble);

private:
    SeededRandom m_random;
};

} // namespace artgen
