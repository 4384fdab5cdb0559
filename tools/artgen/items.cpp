// The items, traced four by four samples a pixel. Each drawing is a stack of
// layers (front first); a pixel belongs to the item's outline when most of
// its samples hit a layer, and the mask is cut from exactly that outline.
#include "items.h"

#include "curves.h"
#include "item_shading.h"
#include "tone_map.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace artgen {
namespace {

constexpr int samples = 4;
constexpr double pi = 3.14159265358979323846;

using Layer = std::function<std::optional<Vec3>(int sampleX, int sampleY)>;

QPointF samplePoint(int sampleX, int sampleY)
{
    return {(sampleX + 0.5) / samples, (sampleY + 0.5) / samples};
}

struct PixelHits
{
    int hits = 0;
    Vec3 colour;
};

PixelHits tracePixel(const std::vector<Layer> &layers, int x, int y)
{
    PixelHits result;
    for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
            for (const Layer &layer : layers) {
                if (const std::optional<Vec3> colour = layer(x * samples + sx, y * samples + sy)) {
                    ++result.hits;
                    result.colour = result.colour + *colour;
                    break;
                }
            }
        }
    }
    if (result.hits > 0)
        result.colour = result.colour * (1.0 / result.hits);
    return result;
}

// Pixels that cannot be reached from the picture's border without crossing
// the item: its own pixels and any gaps it encloses, such as the fuse's curl.
std::vector<bool> filledOutline(const std::vector<bool> &item)
{
    std::vector<bool> outside(item.size(), false);
    std::vector<int> pending;
    for (int y = 0; y < itemHeight; ++y)
        for (int x = 0; x < itemWidth; ++x)
            if (x == 0 || y == 0 || x == itemWidth - 1 || y == itemHeight - 1)
                pending.push_back(y * itemWidth + x);
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        if (outside[std::size_t(at)] || item[std::size_t(at)])
            continue;
        outside[std::size_t(at)] = true;
        const int x = at % itemWidth, y = at / itemWidth;
        if (x > 0) pending.push_back(at - 1);
        if (x < itemWidth - 1) pending.push_back(at + 1);
        if (y > 0) pending.push_back(at - itemWidth);
        if (y < itemHeight - 1) pending.push_back(at + itemWidth);
    }
    outside.flip();
    return outside;
}

ItemPictures compose(const std::vector<Layer> &layers)
{
    ItemPictures pictures{QImage(itemWidth, itemHeight, QImage::Format_RGB888),
                          QImage(itemWidth, itemHeight, QImage::Format_RGB888)};
    pictures.sprite.fill(Qt::black);
    std::vector<bool> item(std::size_t(itemWidth * itemHeight), false);
    for (int y = 0; y < itemHeight; ++y) {
        for (int x = 0; x < itemWidth; ++x) {
            const PixelHits pixel = tracePixel(layers, x, y);
            if (pixel.hits * 2 < samples * samples)
                continue; // outside the outline: the sprite stays black
            const Vec3 c = pixel.colour * (0.55 + 0.45 * pixel.hits / double(samples * samples));
            // never quite black, so that the item's own pixels always show where it ends
            pictures.sprite.setPixel(x, y, qRgb(std::max(4, toByte(float(c.x))), std::max(4, toByte(float(c.y))),
                                                std::max(4, toByte(float(c.z)))));
            item[std::size_t(y * itemWidth + x)] = true;
        }
    }
    const std::vector<bool> outline = filledOutline(item);
    for (int y = 0; y < itemHeight; ++y)
        for (int x = 0; x < itemWidth; ++x)
            pictures.mask.setPixel(x, y, outline[std::size_t(y * itemWidth + x)] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return pictures;
}

// --- the bomb -------------------------------------------------------------

const QPointF ballCentre(27.0, 34.0);
constexpr double ballRadius = 19.0;
constexpr double neckLean = -36.0;     // degrees from straight up, towards the left
constexpr double neckHalfWidth = 4.3;
constexpr double neckLength = 6.0;
constexpr double fuseRadius = 1.6;
// From the mouth of the neck up to the left, round in a curl, and up to its burning tip.
const std::vector<QPointF> fusePath{{13.8, 15.6}, {11.6, 11.2}, {8.2, 9.6}, {5.4, 10.8},
                                    {4.0, 8.2}, {5.6, 5.6}, {8.8, 4.8}};

QPointF neckDirection()
{
    return {std::sin(radians(neckLean)), -std::cos(radians(neckLean))};
}

QPointF neckBase()
{
    return ballCentre + neckDirection() * (ballRadius - 2.5);
}

Layer ballLayer()
{
    auto shape = std::make_shared<InflatedShape>(itemWidth, itemHeight, samples, ballRadius, [](double x, double y) {
        return std::hypot(x - ballCentre.x(), y - ballCentre.y()) <= ballRadius;
    });
    return [shape](int sx, int sy) -> std::optional<Vec3> {
        if (!shape->contains(sx, sy))
            return std::nullopt;
        const Vec3 n = shape->normal(sx, sy);
        return metalShade(n, {0.40, 0.41, 0.45}) * 0.55 + glossyShade(n, {0.30, 0.31, 0.34}) * 0.6;
    };
}

Layer neckLayer()
{
    return [](int sx, int sy) -> std::optional<Vec3> {
        const QPointF d = neckDirection(), across(-d.y(), d.x());
        const QPointF p = samplePoint(sx, sy) - neckBase();
        const double u = QPointF::dotProduct(p, across) / neckHalfWidth;
        const double v = QPointF::dotProduct(p, d);
        if (std::abs(u) > 1.0 || v < 0.0 || v > neckLength)
            return std::nullopt;
        const Vec3 n = normalized({across.x() * u, -across.y() * u, std::sqrt(1.0 - u * u) + 0.2});
        const double lip = v > neckLength - 1.6 ? 1.35 : 1.0; // the brighter rim round its mouth
        return glossyShade(n, Vec3{0.36, 0.36, 0.38} * lip);
    };
}

Layer fuseLayer()
{
    auto curve = std::make_shared<std::vector<QPointF>>(smoothThrough(fusePath, 40));
    return [curve](int sx, int sy) -> std::optional<Vec3> {
        const QPointF p = samplePoint(sx, sy);
        double best = 1e9;
        int bestIndex = 0;
        for (int i = 0; i < int(curve->size()); ++i) {
            const QPointF d = (*curve)[std::size_t(i)] - p;
            const double dd = QPointF::dotProduct(d, d);
            if (dd < best) {
                best = dd;
                bestIndex = i;
            }
        }
        const double across = std::sqrt(best) / fuseRadius;
        if (across > 1.0)
            return std::nullopt;
        const bool twist = std::fmod(bestIndex / 40.0 * 3.2 + across * 0.8, 2.0) < 1.0; // the twisted cord
        const Vec3 brown = twist ? Vec3{0.50, 0.31, 0.13} : Vec3{0.36, 0.21, 0.08};
        return brown * (1.05 - 0.55 * across * across);
    };
}

Layer sparkLayer()
{
    return [](int sx, int sy) -> std::optional<Vec3> {
        const QPointF d = samplePoint(sx, sy) - fusePath.back();
        const double r = std::hypot(d.x(), d.y());
        const double angle = std::atan2(d.y(), d.x());
        const double ray = 0.5 + 0.5 * std::cos(7.0 * angle + 0.6); // seven flames round the tip
        const double reach = 2.3 + 3.0 * std::pow(ray, 4.0);
        if (r > reach)
            return std::nullopt;
        const double heat = 1.0 - r / reach;
        if (r < 1.2)
            return Vec3{1.0, 0.92, 0.55};                                   // the white-hot core
        return Vec3{0.95, 0.12 + 0.55 * heat * heat, 0.04 + 0.1 * heat};    // burning red into orange
    };
}

// --- the hearts -----------------------------------------------------------

// The two hearts differ in outline as well as in material: the grey one is
// a little smaller and leans to the left, so each has its own mask.
struct HeartOutline
{
    double scale;
    double centreX;
    double centreY;
    double leanDegrees;
};

constexpr HeartOutline redHeart{20.4, 24.5, 29.6, 0.0};
constexpr HeartOutline greyHeart{18.8, 24.0, 29.8, 9.0};

bool insideHeart(const HeartOutline &heart, double x, double y)
{
    const double c = std::cos(radians(heart.leanDegrees)), s = std::sin(radians(heart.leanDegrees));
    const double dx = (x - heart.centreX) / heart.scale, dy = (heart.centreY - y) / heart.scale;
    const double u = c * dx - s * dy, v = s * dx + c * dy;
    const double a = u * u + v * v - 1.0;
    return a * a * a - u * u * v * v * v <= 0.0;
}

Layer heartLayer(const HeartOutline &heart, const std::function<Vec3(Vec3)> &material)
{
    auto shape = std::make_shared<InflatedShape>(itemWidth, itemHeight, samples, 14.0,
                                                 [heart](double x, double y) { return insideHeart(heart, x, y); });
    return [shape, material](int sx, int sy) -> std::optional<Vec3> {
        if (!shape->contains(sx, sy))
            return std::nullopt;
        return material(shape->normal(sx, sy));
    };
}

} // namespace

ItemPictures drawItem(Item item)
{
    switch (item) {
    case Item::Bomb:
        return compose({sparkLayer(), fuseLayer(), neckLayer(), ballLayer()});
    case Item::GreyHeart:
        return compose({heartLayer(greyHeart, [](Vec3 n) { return metalShade(n, {0.80, 0.82, 0.88}); })});
    case Item::RedHeart:
        return compose({heartLayer(redHeart, [](Vec3 n) { return glossyShade(n, {0.86, 0.05, 0.12}); })});
    }
    return {};
}

} // namespace artgen
