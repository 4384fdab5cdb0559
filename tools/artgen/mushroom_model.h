// The lattice mushroom as a small 3D model: a domed cap of latitude and
// longitude lines with gills beneath, over a ribbed stem with a bulb at its
// foot. Model space: the foot of the stem at the origin, the stem along +y.
#pragma once

#include "vec3.h"

#include <array>
#include <vector>

namespace artgen {

struct ModelPoint
{
    Vec3 position;
    Vec3 normal;
};

using LatticeLine = std::vector<ModelPoint>;

// Every line of the cage, each sampled densely enough to be drawn as a
// chain of neighbouring pixels at any of the sizes the art uses.
std::vector<LatticeLine> mushroomLattice();

// Points covering the closed surface (cap, gills, stem) `step` apart for
// solid drawing, marked when they lie within stripeHalfWidth of one of the
// lattice's lines: the lines running from crown to foot (longitudes, gills,
// ribs) and the rings round the cap.
struct SurfacePoint
{
    Vec3 position;
    Vec3 normal;
    bool onLengthwiseLine = false;
    bool onRing = false;
};
std::vector<SurfacePoint> mushroomSurface(double step, double stripeHalfWidth);

// How the mushroom is turned for one view: first it leans towards the
// viewer (pitch), then it turns in the picture plane (roll, counter-clockwise).
struct ViewPose
{
    int view;
    double pitchDegrees;
    double rollDegrees;
};

inline constexpr std::array<ViewPose, 7> viewPoses{{
    {1, -28.0, -90.0}, // on its side, the stem's foot towards the viewer, the cap behind
    {2, 52.0, -45.0},  // tipped towards the viewer: the cap's crown in front, stem hidden
    {3, 0.0, -90.0},   // on its side in profile, pointing right
    {4, 0.0, -45.0},   // leaning at 45 degrees towards the upper right
    {5, 34.0, 0.0},    // upright, seen from a little above
    {6, 0.0, 0.0},     // upright in profile
    {7, 90.0, 0.0},    // seen from straight above
}};

// The model point in camera space for a pose (a fixed turn about the stem
// first, so that front and back longitudes never fall on the same pixels).
Vec3 posed(Vec3 point, double pitchDegrees, double rollDegrees);

} // namespace artgen
