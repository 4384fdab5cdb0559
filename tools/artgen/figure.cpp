// Both frames are drawn from the same stroke table with the same seeds, so
// the lit figure stands exactly where the resting one does.
#include "figure.h"

#include "figure_strokes.h"
#include "sketch_pen.h"
#include "tone_map.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr std::uint32_t figureSeed = 0x5eed0f16u;

struct FigureInks
{
    QColor head;
    QColor hand;
    QColor body;
    double headWidth;
};

// At rest the head and hand are a shade lighter than the body's lines.
const FigureInks restingInks{QColor(86, 132, 238, 235), QColor(86, 132, 238, 235), QColor(70, 110, 220, 225), 1.0};
const FigureInks litInks{QColor(255, 244, 120, 255), QColor(200, 190, 80, 240), QColor(168, 160, 62, 235), 1.4};

QImage blackFrame()
{
    QImage image(figureWidth, figureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void drawStrokes(QImage &image, const FigureInks &inks)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    SketchPen pen(figureSeed);
    for (const FigureStroke &stroke : figureStrokes()) {
        PenStyle style;
        style.wobble = 1.2;
        style.passes = 3;
        switch (stroke.part) {
        case FigurePart::Head:
            style.colour = inks.head;
            style.width = inks.headWidth;
            break;
        case FigurePart::Hand:
            style.colour = inks.hand;
            break;
        case FigurePart::Body:
            style.colour = inks.body;
            break;
        }
        pen.draw(painter, stroke.points, style);
    }
}

// The glow, worked out as a tone map and then added on top of the black:
// a halo round the head and a beam of light from the forehead out to the
// frame's left edge, towards the sphere.
ToneMap glowTones()
{
    ToneMap glow(figureWidth, figureHeight);
    const QPointF headCentre(40.0, 60.0), brow(22.0, 58.0);
    for (int y = 0; y < figureHeight; ++y) {
        for (int x = 0; x < figureWidth; ++x) {
            const double halo = std::hypot(x - headCentre.x(), y - headCentre.y()) / 40.0;
            glow.add(x, y, float(0.55 * std::max(0.0, 1.0 - halo) * std::max(0.0, 1.0 - halo)));
            const double reach = (brow.x() - x) / brow.x();       // 0 at the brow, 1 at the edge
            const double spread = 7.0 + 14.0 * std::max(0.0, reach);
            if (x <= brow.x() + 4 && std::abs(y - brow.y()) < spread)
                glow.add(x, y, float(0.95 - 0.45 * std::max(0.0, reach)));
        }
    }
    return glow.blurred(3.5);
}

void addGlow(QImage &image)
{
    const ToneMap glow = glowTones();
    for (int y = 0; y < figureHeight; ++y) {
        for (int x = 0; x < figureWidth; ++x) {
            const float g = glow.at(x, y);
            image.setPixel(x, y, qRgb(toByte(g * 1.05f), toByte(g * 0.92f), toByte(g * 0.30f * g)));
        }
    }
}

void addLinesOver(QImage &image, const QImage &lines)
{
    for (int y = 0; y < figureHeight; ++y) {
        for (int x = 0; x < figureWidth; ++x) {
            const QRgb a = image.pixel(x, y), b = lines.pixel(x, y);
            image.setPixel(x, y, qRgb(std::min(255, qRed(a) + qRed(b)), std::min(255, qGreen(a) + qGreen(b)),
                                      std::min(255, qBlue(a) + qBlue(b))));
        }
    }
}

} // namespace

QImage drawRestingFigure()
{
    QImage image = blackFrame();
    drawStrokes(image, restingInks);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage drawLitFigure()
{
    QImage lines = blackFrame();
    drawStrokes(lines, litInks);
    QImage image = blackFrame();
    addGlow(image);
    addLinesOver(image, lines);
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace artgen
