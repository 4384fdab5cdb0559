// A grid of floating-point values: coverage, light or glow, before it is
// turned into colours.
#pragma once

#include <vector>

namespace artgen {

class ToneMap
{
public:
    ToneMap(int width, int height, float fill = 0.0f);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    float at(int x, int y) const;
    void set(int x, int y, float value);
    void add(int x, int y, float value);
    void raise(int x, int y, float value); // keeps the larger of the two

    // Separable Gaussian blur; pixels outside the grid count as zero.
    ToneMap blurred(double sigma) const;

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
};

float clampUnit(float value);
int toByte(float unit);

} // namespace artgen
