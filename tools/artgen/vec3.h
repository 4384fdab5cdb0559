// A three-component vector for the small amount of 3D the art needs:
// camera space has x to the right, y up and z towards the viewer.
#pragma once

#include <cmath>

namespace artgen {

struct Vec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(Vec3 a) { return a * (1.0 / length(a)); }

// Mirror of an incoming direction about a unit normal.
inline Vec3 reflected(Vec3 direction, Vec3 normal) { return direction - normal * (2.0 * dot(direction, normal)); }

inline Vec3 rotatedAboutX(Vec3 v, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

inline Vec3 rotatedAboutY(Vec3 v, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

inline Vec3 rotatedAboutZ(Vec3 v, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

inline double radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

} // namespace artgen
