// A flash is a zigzag of hand-placed corners: a thin white-hot core, a wide
// blurred yellow glow round it, and a faint orange haze round that.
#include "flashes.h"

#include "tone_map.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

// Draws each flash from the distance between a pixel's centre and the nearest line of its bolt.
// drawFlash turns that distance into a narrow core and a hard-edged band, blurs the band twice for
// glow and haze, then mixes the three into colour.
struct Bolt
{
    std::vector<QPointF> corners;
    std::vector<std::vector<QPointF>> forks; // short side branches
};

const Bolt firstBolt{{{1, 17}, {12, 7}, {21, 21}, {33, 6}, {43, 22}, {55, 9}, {64, 19}, {73, 12}},
                     {{{33, 6}, {37, 1}}, {{43, 22}, {47, 29}}}};
const Bolt secondBolt{{{1, 9}, {9, 24}, {19, 13}, {26, 28}, {38, 11}, {47, 25}, {57, 5}, {64, 20}, {73, 16}},
                      {{{19, 13}, {22, 4}, {25, 7}}, {{57, 5}, {61, 1}}, {{47, 25}, {52, 30}}}};

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, cut to 1, and distance 5. Equal ends would divide by zero, so neighbouring
    // corners must differ.
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

double distanceToPath(QPointF p, const std::vector<QPointF> &path)
{
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        best = std::min(best, distanceToSegment(p, path[i], path[i + 1]));
    return best;
}

double distanceToBolt(QPointF p, const Bolt &bolt)
{
    // The 0.6 added for forks narrows their band from 2.2 to 1.6 pixels either side and dims their
    // core to about 0.67 at its middle.
    double best = distanceToPath(p, bolt.corners);
    for (const auto &fork : bolt.forks)
        best = std::min(best, distanceToPath(p, fork) + 0.6); // forks are a touch thinner
    return best;
}

QImage drawFlash(const Bolt &bolt)
{
    ToneMap core(flashWidth, flashHeight), body(flashWidth, flashHeight);
    for (int y = 0; y < flashHeight; ++y) {
        for (int x = 0; x < flashWidth; ++x) {
            const double d = distanceToBolt({x + 0.5, y + 0.5}, bolt);
            core.set(x, y, float(std::exp(-d * d / 0.9)));
            body.set(x, y, d < 2.2 ? 1.0f : 0.0f);
        }
    }
    const ToneMap glow = body.blurred(2.2), haze = body.blurred(5.0);
    QImage image(flashWidth, flashHeight, QImage::Format_RGB888);
    for (int y = 0; y < flashHeight; ++y) {
        for (int x = 0; x < flashWidth; ++x) {
            // Taking off 0.08 cuts the haze's long faint tail to black.
            const float c = core.at(x, y), g = glow.at(x, y), h = std::max(0.0f, haze.at(x, y) - 0.08f);
            // Blue comes almost wholly from the core, so the light turns yellow and then orange
            // further out.
            image.setPixel(x, y, qRgb(toByte(c + 1.1f * g + 0.55f * h), toByte(c + 0.9f * g + 0.25f * h),
                                      toByte(0.85f * c + 0.15f * g)));
        }
    }
    return image;
}

} // namespace

QImage drawFirstFlash()
{
    return drawFlash(firstBolt);
}

QImage drawSecondFlash()
{
    return drawFlash(secondBolt);
}

} // namespace artgen
