// Helpers shared by the item drawings: a shape "inflated" into a smooth
// cushion so that it can be lit, and the two materials it is lit with.
#pragma once

#include "vec3.h"

#include <functional>
#include <vector>

namespace artgen {

// A 2D shape sampled on a fine grid, with the height of a cushion that rises
// from its outline over `bevel` pixels; all positions are in pixels.
class InflatedShape
{
public:
    InflatedShape(int width, int height, int samplesPerPixel, double bevel,
                  const std::function<bool(double x, double y)> &inside);

    bool contains(int sampleX, int sampleY) const;
    Vec3 normal(int sampleX, int sampleY) const; // camera space, z towards the viewer

private:
    double heightAt(int sampleX, int sampleY) const;
    void smoothRidges();

    int m_width;
    int m_height;
    int m_samples;
    std::vector<double> m_heights; // negative outside the shape
};

// Glossy paint: diffuse light from the upper left and a sharp white highlight.
Vec3 glossyShade(Vec3 normal, Vec3 base);

// Polished metal: a reflection of a bright sky, a dark horizon and a grey ground.
Vec3 metalShade(Vec3 normal, Vec3 tint);

const Vec3 &itemLightDirection();

} // namespace artgen
