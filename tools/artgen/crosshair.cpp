// Placed pixel by pixel round the centre of pixel (15, 15): two rings, four
// ticks across them on the axes, four corner brackets inside the inner ring
// and a small cross in the middle.
#include "crosshair.h"

#include "pixel_chain.h"

#include <array>
#include <cmath>

namespace artgen {
namespace {

constexpr int centre = 15;
constexpr std::array<double, 2> ringRadii{14.0, 9.0};
constexpr int tickInner = 7;   // ticks run along the axes from here ...
constexpr int tickOuter = 15;  // ... to here, crossing both rings
constexpr int bracketCorner = 5; // brackets sit this far out on each diagonal
constexpr int bracketArm = 2;
constexpr int crossArm = 1;

const QRgb red = qRgba(255, 0, 0, 255);

void plot(QImage &image, int x, int y)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, red);
}

void drawRing(QImage &image, double radius)
{
    std::vector<QPointF> circle;
    for (int i = 0; i <= 720; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / 720.0;
        circle.emplace_back(centre + 0.5 + radius * std::cos(a), centre + 0.5 + radius * std::sin(a));
    }
    for (const QPoint &p : pixelLine(circle))
        plot(image, p.x(), p.y());
}

void drawTicks(QImage &image)
{
    for (int r = tickInner; r <= tickOuter; ++r) {
        plot(image, centre + r, centre);
        plot(image, centre - r, centre);
        plot(image, centre, centre + r);
        plot(image, centre, centre - r);
    }
}

void drawBrackets(QImage &image)
{
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            const int cx = centre + sx * bracketCorner, cy = centre + sy * bracketCorner;
            for (int i = 0; i <= bracketArm; ++i) {
                plot(image, cx - sx * i, cy); // arms point back towards the axes
                plot(image, cx, cy - sy * i);
            }
        }
    }
}

void drawCentreCross(QImage &image)
{
    for (int i = -crossArm; i <= crossArm; ++i) {
        plot(image, centre + i, centre);
        plot(image, centre, centre + i);
    }
}

} // namespace

QImage drawCrosshair()
{
    QImage image(crosshairSide, crosshairSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (double radius : ringRadii)
        drawRing(image, radius);
    drawTicks(image);
    drawBrackets(image);
    drawCentreCross(image);
    return image;
}

} // namespace artgen
