// Ray-traces the sphere, four by four samples a pixel: each sample finds its
// panel from latitude and longitude on the turned ball, darkens the seams,
// adds the cross-stitches over them, and is lit by a soft upper-left light.
#include "sphere.h"

#include "tone_map.h"
#include "vec3.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int samplesPerSide = 4;
constexpr double centreX = 71.5;
constexpr double centreY = 72.0;
constexpr double radius = 71.0;

constexpr int longitudePanels = 12; // even, so the checkerboard closes around the ball
constexpr int latitudePanels = 8;
constexpr double seamHalfWidth = 0.011;  // in units of the radius
constexpr double stitchSpacing = 0.085;  // along a seam
constexpr double stitchLength = 0.026;   // across a seam, each side
constexpr double stitchHalfWidth = 0.008;

// The ball's own axes are turned so the panel lines curve across the view.
constexpr double tiltTowardsViewer = -12.0;
constexpr double tiltSideways = -24.0;
constexpr double spin = 8.0;

const Vec3 lightDirection = normalized({-0.62, 0.58, 0.53});
const Vec3 darkPanel{0.145, 0.150, 0.165};
const Vec3 slatePanel{0.200, 0.255, 0.360};
const Vec3 seamColour{0.040, 0.045, 0.060};
const Vec3 stitchColour{0.400, 0.400, 0.370};
const Vec3 rimLight{0.050, 0.080, 0.140}; // a cool glow on the side away from the light

struct SurfaceSpot
{
    double latitude;     // -pi/2 .. pi/2
    double longitude;    // -pi .. pi
};

SurfaceSpot spotOn(Vec3 normal)
{
    const Vec3 ball = rotatedAboutY(rotatedAboutZ(rotatedAboutX(normal, radians(-tiltTowardsViewer)),
                                                  radians(tiltSideways)),
                                    radians(spin));
    return {std::asin(std::clamp(ball.y, -1.0, 1.0)), std::atan2(ball.x, ball.z)};
}

// How far a spot lies from the nearest seam of each family, measured on the ball.
struct SeamDistances
{
    double acrossLongitudeSeam; // to the nearest line of constant longitude
    double alongLongitudeSeam;  // position along that seam (its latitude)
    double acrossLatitudeSeam;
    double alongLatitudeSeam;
};

double distanceToMultiple(double value, double spacing)
{
    const double phase = value - spacing * std::floor(value / spacing);
    return std::min(phase, spacing - phase);
}

SeamDistances seamDistances(const SurfaceSpot &spot)
{
    const double longitudeStep = 2.0 * pi / longitudePanels;
    const double latitudeStep = pi / latitudePanels;
    return {distanceToMultiple(spot.longitude, longitudeStep) * std::cos(spot.latitude),
            spot.latitude,
            distanceToMultiple(spot.latitude + pi / 2.0, latitudeStep),
            spot.longitude * std::cos(spot.latitude)};
}

bool onStitch(double across, double along)
{
    return across < stitchLength && distanceToMultiple(along, stitchSpacing) < stitchHalfWidth;
}

Vec3 albedo(const SurfaceSpot &spot, int panelShift)
{
    const SeamDistances seams = seamDistances(spot);
    if (onStitch(seams.acrossLongitudeSeam, seams.alongLongitudeSeam)
        || onStitch(seams.acrossLatitudeSeam, seams.alongLatitudeSeam))
        return stitchColour;
    if (seams.acrossLongitudeSeam < seamHalfWidth || seams.acrossLatitudeSeam < seamHalfWidth)
        return seamColour;
    const int column = int(std::floor((spot.longitude + pi) / (2.0 * pi / longitudePanels)));
    const int row = int(std::floor((spot.latitude + pi / 2.0) / (pi / latitudePanels)));
    return ((column + row + panelShift) % 2 == 0) ? darkPanel : slatePanel;
}

Vec3 litColour(Vec3 normal, int panelShift)
{
    const Vec3 surface = albedo(spotOn(normal), panelShift);
    const double diffuse = std::max(0.0, dot(normal, lightDirection));
    const Vec3 halfway = normalized(lightDirection + Vec3{0.0, 0.0, 1.0});
    const double gloss = std::pow(std::max(0.0, dot(normal, halfway)), 38.0);
    const double rim = std::pow(1.0 - normal.z, 3.0) * std::max(0.0, -dot(normal, lightDirection) + 0.3);
    return surface * (0.28 + 1.05 * diffuse) + Vec3{0.42, 0.45, 0.52} * gloss + rimLight * rim;
}

Vec3 pixelColour(int x, int y, int panelShift)
{
    Vec3 sum;
    for (int sy = 0; sy < samplesPerSide; ++sy) {
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const double px = x + (sx + 0.5) / samplesPerSide - centreX;
            const double py = centreY - (y + (sy + 0.5) / samplesPerSide);
            const double rr = (px * px + py * py) / (radius * radius);
            if (rr >= 1.0)
                continue; // the pure black beyond the ball
            sum = sum + litColour({px / radius, py / radius, std::sqrt(1.0 - rr)}, panelShift);
        }
    }
    return sum * (1.0 / (samplesPerSide * samplesPerSide));
}

} // namespace

QImage drawSphere(int panelShift)
{
    QImage image(sphereWidth, sphereHeight, QImage::Format_RGB888);
    for (int y = 0; y < sphereHeight; ++y) {
        for (int x = 0; x < sphereWidth; ++x) {
            const Vec3 c = pixelColour(x, y, panelShift);
            image.setPixel(x, y, qRgb(toByte(float(c.x)), toByte(float(c.y)), toByte(float(c.z))));
        }
    }
    return image;
}

} // namespace artgen
