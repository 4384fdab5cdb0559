// InflatedShape measures, for every sample inside the shape, the distance to
// the outline and turns it into a rounded height; the normals of that height
// field give the items their volume.
#include "item_shading.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artgen {
namespace {

// Gives flat shapes volume and colours them. The constructor does all the measuring once, leaving
// a grid in which a negative height means outside; contains() and normal() only read it. A normal
// taken from that grid can then go to glossyShade or metalShade, which share one light direction.
struct Sample
{
    int x;
    int y;
};

} // namespace

// The heights are sized from m_width and m_height, so those must stay declared before m_heights.
// The bevel must be above zero, as it is divided by below.
InflatedShape::InflatedShape(int width, int height, int samplesPerPixel, double bevel,
                             const std::function<bool(double, double)> &inside)
    : m_width(width * samplesPerPixel), m_height(height * samplesPerPixel), m_samples(samplesPerPixel),
      m_heights(std::size_t(m_width) * std::size_t(m_height), -1.0)
{
    std::vector<char> in(m_heights.size());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            in[std::size_t(y * m_width + x)] = inside((x + 0.5) / m_samples, (y + 0.5) / m_samples);
    // The bounds are tested before the lookup, and off the grid counts as outside, so a shape
    // touching the border gets an outline there too.
    auto isIn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && in[std::size_t(y * m_width + x)];
    };
    std::vector<Sample> outline;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (isIn(x, y) && !(isIn(x - 1, y) && isIn(x + 1, y) && isIn(x, y - 1) && isIn(x, y + 1)))
                outline.push_back({x, y});
    const double bevelSamples = bevel * m_samples;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (!isIn(x, y))
                continue;
            // Squared distances are compared, and one root is taken at the end. Every inside
            // sample scans the whole outline, so the cost grows quickly with samplesPerPixel.
            double nearest = std::numeric_limits<double>::max();
            for (const Sample &s : outline)
                nearest = std::min(nearest, double((s.x - x) * (s.x - x) + (s.y - y) * (s.y - y)));
            // The half sample keeps outline samples above zero. With bevel 4 and 4 samples per
            // pixel, an outline sample gets t = 0.5 / 16 and height about 0.99; from 16 samples
            // in, the height stays at 4.
            const double t = std::min(1.0, (std::sqrt(nearest) + 0.5) / bevelSamples);
            m_heights[std::size_t(y * m_width + x)] = bevel * std::sqrt(1.0 - (1.0 - t) * (1.0 - t));
        }
    }
    smoothRidges();
}

// The distance to the outline folds sharply along the shape's middle line;
// a few box blurs over the inside round that fold off.
void InflatedShape::smoothRidges()
{
    const int reach = m_samples;
    for (int pass = 0; pass < 3; ++pass) {
        // Results go into a copy so that each average reads only the previous pass.
        std::vector<double> smoothed = m_heights;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (m_heights[std::size_t(y * m_width + x)] < 0.0)
                    continue;
                double sum = 0.0;
                int count = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        // Outside samples add zero but are still counted, which pulls the rim
                        // down. The sample's own positive height keeps the average above zero, so
                        // no pass changes what is inside.
                        const double h = heightAt(x + dx, y + dy);
                        sum += std::max(h, 0.0);
                        ++count;
                    }
                }
                smoothed[std::size_t(y * m_width + x)] = sum / count;
            }
        }
        m_heights = smoothed;
    }
}

bool InflatedShape::contains(int sampleX, int sampleY) const
{
    return heightAt(sampleX, sampleY) >= 0.0;
}

// Positions off the grid read the nearest edge sample, which lets the blur and normal() look past
// the border unchecked.
double InflatedShape::heightAt(int sampleX, int sampleY) const
{
    sampleX = std::clamp(sampleX, 0, m_width - 1);
    sampleY = std::clamp(sampleY, 0, m_height - 1);
    return m_heights[std::size_t(sampleY * m_width + sampleX)];
}

Vec3 InflatedShape::normal(int sampleX, int sampleY) const
{
    const double here = heightAt(sampleX, sampleY);
    auto around = [&](int x, int y) {
        const double h = heightAt(x, y);
        // The -1 marker is not a real height, so an outside neighbour is replaced by a drop of one
        // pixel per pixel.
        return h < 0.0 ? here - 1.0 / m_samples : h; // outside falls away steeply
    };
    // The two neighbours lie 2 / m_samples pixels apart, hence the factor that makes this a slope
    // per pixel.
    const double dx = (around(sampleX + 1, sampleY) - around(sampleX - 1, sampleY)) * m_samples / 2.0;
    const double dy = (around(sampleX, sampleY + 1) - around(sampleX, sampleY - 1)) * m_samples / 2.0;
    return normalized({-dx, dy, 1.0}); // picture y runs down, camera y up
}

const Vec3 &itemLightDirection()
{
    static const Vec3 light = normalized({-0.6, 0.65, 0.55});
    return light;
}

// Expects a unit normal. The bounce is a weak second light from the lower right, and 0.22 of the
// base remains where no light reaches. Channels can pass 1, for instance in the highlight.
Vec3 glossyShade(Vec3 normal, Vec3 base)
{
    const Vec3 &light = itemLightDirection();
    const double diffuse = std::max(0.0, dot(normal, light));
    const Vec3 halfway = normalized(light + Vec3{0.0, 0.0, 1.0});
    const double highlight = std::pow(std::max(0.0, dot(normal, halfway)), 60.0);
    const double bounce = std::pow(std::max(0.0, dot(normal, normalized({0.7, -0.6, 0.4}))), 3.0);
    return base * (0.22 + 0.95 * diffuse) + base * (0.35 * bounce) + Vec3{1.0, 1.0, 1.0} * (0.9 * highlight);
}

Vec3 metalShade(Vec3 normal, Vec3 tint)
{
    const Vec3 reflection = reflected({0.0, 0.0, -1.0}, normal);
    // A surface facing the viewer gives up = 0, inside the dark band, with sky = 0.2.
    const double up = reflection.y + 0.25 * reflection.x * -1.0; // the sky leans to the upper left
    double sky;
    // The bands meet in jumps, which give the hard edges of polished metal: at 0.12 the sky steps
    // from 0.32 to 0.55.
    if (up > 0.12)
        sky = 0.55 + 0.45 * std::min(1.0, (up - 0.12) / 0.6);
    else if (up > -0.08)
        sky = 0.12 + 0.2 * (up + 0.08) / 0.2; // the dark horizon band
    else
        sky = 0.28 + 0.12 * std::min(1.0, -up);
    const Vec3 &light = itemLightDirection();
    const Vec3 halfway = normalized(light + Vec3{0.0, 0.0, 1.0});
    const double highlight = std::pow(std::max(0.0, dot(normal, halfway)), 90.0);
    return tint * sky + Vec3{1.0, 1.0, 1.0} * highlight;
}

} // namespace artgen
