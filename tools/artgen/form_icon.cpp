// The same mushroom model as the sprites, drawn here as a solid: its surface
// is scattered into points, the nearest point of each pixel decides the
// pixel's light, and points on the lattice lines are dark stripes.
#include "form_icon.h"

#include "mushroom_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace artgen {
namespace {

constexpr double pitch = 12.0; // upright, seen from a little above
constexpr double surfaceStep = 0.012;
constexpr double stripeHalfWidth = 0.036; // about half a pixel at the icon's size
constexpr int margin = 1;
const Vec3 lightDirection = normalized({-0.6, 0.7, 0.45});

constexpr std::array<QRgb, 6> purples{0xff2e0a4c, 0xff4a1276, 0xff6a1ea2, 0xff8a34c8, 0xffab5ee2, 0xffcf98f6};
constexpr std::array<QRgb, 3> stripes{0xff14032a, 0xff220640, 0xff330b58};
constexpr QRgb outlineColour = 0xff0e0220;

// What the front of the mushroom shows in one pixel: the points within a
// thin layer behind the nearest one, of which some lie on a stripe.
struct PixelSurface
{
    double depth = std::numeric_limits<double>::lowest();
    Vec3 normal;
    int points = 0;
    int stripePoints = 0;
};

constexpr double frontLayer = 0.06;

struct Projection
{
    double scale;
    double left;
    double top;
};

Projection fit(const std::vector<SurfacePoint> &points)
{
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const SurfacePoint &p : points) {
        const Vec3 v = posed(p.position, pitch, 0.0);
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    const double scale = std::min((iconSide - 2 * margin) / (maxX - minX), (iconSide - 2 * margin) / (maxY - minY));
    return {scale, iconSide / 2.0 - (minX + maxX) / 2.0 * scale, iconSide - margin + minY * scale};
}

struct ProjectedPoint
{
    int pixel; // -1 when outside the icon
    Vec3 position;
    Vec3 normal;
    bool stripe;
};

std::vector<ProjectedPoint> project(const std::vector<SurfacePoint> &points)
{
    const Projection projection = fit(points);
    std::vector<ProjectedPoint> projected;
    for (const SurfacePoint &p : points) {
        const Vec3 v = posed(p.position, pitch, 0.0);
        const int x = int(std::floor(projection.left + v.x * projection.scale));
        const int y = int(std::floor(projection.top - v.y * projection.scale));
        const bool inside = x >= 0 && y >= 0 && x < iconSide && y < iconSide;
        projected.push_back({inside ? y * iconSide + x : -1, v, posed(p.normal, pitch, 0.0), p.onLengthwiseLine});
    }
    return projected;
}

std::vector<PixelSurface> scatter(const std::vector<SurfacePoint> &points)
{
    const std::vector<ProjectedPoint> projected = project(points);
    std::vector<PixelSurface> pixels(std::size_t(iconSide * iconSide));
    for (const ProjectedPoint &p : projected)
        if (p.pixel >= 0)
            pixels[std::size_t(p.pixel)].depth = std::max(pixels[std::size_t(p.pixel)].depth, p.position.z);
    for (const ProjectedPoint &p : projected) {
        if (p.pixel < 0 || p.position.z < pixels[std::size_t(p.pixel)].depth - frontLayer)
            continue;
        PixelSurface &pixel = pixels[std::size_t(p.pixel)];
        pixel.normal = pixel.normal + p.normal;
        ++pixel.points;
        pixel.stripePoints += p.stripe ? 1 : 0;
    }
    return pixels;
}

QRgb shaded(const PixelSurface &pixel)
{
    const double light = 0.12 + 0.88 * std::max(0.0, dot(normalized(pixel.normal), lightDirection));
    if (pixel.stripePoints * 10 >= pixel.points * 4)
        return stripes[std::size_t(std::clamp(int(light * stripes.size()), 0, int(stripes.size()) - 1))];
    return purples[std::size_t(std::clamp(int(light * purples.size()), 0, int(purples.size()) - 1))];
}

bool isCovered(const std::vector<PixelSurface> &pixels, int x, int y)
{
    return x >= 0 && y >= 0 && x < iconSide && y < iconSide && pixels[std::size_t(y * iconSide + x)].points > 0;
}

} // namespace

QImage drawFormIcon()
{
    const std::vector<PixelSurface> nearest = scatter(mushroomSurface(surfaceStep, stripeHalfWidth));
    QImage image(iconSide, iconSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < iconSide; ++y) {
        for (int x = 0; x < iconSide; ++x) {
            if (!isCovered(nearest, x, y))
                continue;
            const bool edge = !isCovered(nearest, x - 1, y) || !isCovered(nearest, x + 1, y)
                              || !isCovered(nearest, x, y - 1) || !isCovered(nearest, x, y + 1);
            image.setPixel(x, y, edge ? outlineColour : shaded(nearest[std::size_t(y * iconSide + x)]));
        }
    }
    return image;
}

} // namespace artgen
