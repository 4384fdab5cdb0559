// ToneMap: storage, and the blur that softens glows and flashes.
#include "tone_map.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Keeps a grid of floats row by row in one vector and smooths it. Reads and writes go through at()
// and set(), which drop off-grid writes and read zero there, so the blur can run past the edges
// without checks of its own. blurred() returns a new map and leaves its source unchanged.
ToneMap::ToneMap(int width, int height, float fill)
    : m_width(width), m_height(height), m_values(std::size_t(width) * std::size_t(height), fill)
{
}

float ToneMap::at(int x, int y) const
{
    return contains(x, y) ? m_values[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] : 0.0f;
}

void ToneMap::set(int x, int y, float value)
{
    if (contains(x, y))
        m_values[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = value;
}

void ToneMap::add(int x, int y, float value)
{
    set(x, y, at(x, y) + value);
}

void ToneMap::raise(int x, int y, float value)
{
    set(x, y, std::max(at(x, y), value));
}

namespace {

// Reaches three sigmas each way: 1.5 gives radius 5 and 11 weights. Sigma must not be zero, which
// would make the middle weight 0/0.
std::vector<float> gaussianKernel(double sigma)
{
    const int radius = std::max(1, int(std::ceil(sigma * 3.0)));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    double sum = 0.0;
    for (int i = -radius; i <= radius; ++i) {
        const double weight = std::exp(-(i * i) / (2.0 * sigma * sigma));
        kernel[std::size_t(i + radius)] = float(weight);
        sum += weight;
    }
    // Scaled to total 1, so a flat area far from the edges keeps its value.
    for (float &weight : kernel)
        weight = float(weight / sum);
    return kernel;
}

ToneMap blurAlong(const ToneMap &source, const std::vector<float> &kernel, int stepX, int stepY)
{
    const int radius = int(kernel.size() / 2);
    ToneMap result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            float sum = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                sum += kernel[std::size_t(i + radius)] * source.at(x + i * stepX, y + i * stepY);
            result.set(x, y, sum);
        }
    }
    return result;
}

} // namespace

ToneMap ToneMap::blurred(double sigma) const
{
    const std::vector<float> kernel = gaussianKernel(sigma);
    // Rows first, then columns: with 11 weights, 22 reads a pixel instead of 121.
    return blurAlong(blurAlong(*this, kernel, 1, 0), kernel, 0, 1);
}

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

int toByte(float unit)
{
    // Clamping first keeps the result in 0..255; 0.5 gives 127.5, rounded to 128.
    return int(std::lround(clampUnit(unit) * 255.0f));
}

} // namespace artgen
