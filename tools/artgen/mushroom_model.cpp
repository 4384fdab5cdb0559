// The mushroom's shape, given as two profiles turned about the stem: a
// bell-shaped cap whose edge curls a little under, and a stem that swells
// into a bulb at its foot.
#include "mushroom_model.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double pi = 3.14159265358979323846;

// The shape, in model units (the cap is one unit across its widest ring).
constexpr double capRadius = 1.0;
constexpr double capHeight = 0.74;    // crown above the cap's widest ring
constexpr double capWaist = 1.10;     // height of the widest ring
constexpr double rimAngle = 108.0;    // the edge, measured from the crown
constexpr double stemTop = 1.0;       // where the stem meets the gills
constexpr double stemRadius = 0.25;
constexpr double footSwelling = 0.55; // the bulb adds this much radius at the foot

constexpr int longitudeCount = 12;
constexpr int ribCount = 6;
constexpr int gillCount = 12;
constexpr std::array<double, 5> latitudeAngles{20.0, 44.0, 68.0, 90.0, rimAngle};
constexpr std::array<double, 2> stemRings{0.0, 0.42};

constexpr double sampleStep = 0.008;  // model units between samples of a line

struct Profile
{
    double radius;
    double height;
    double normalRadial; // outward normal of the profile curve
    double normalHeight;
};

Profile capProfile(double angleDegrees)
{
    const double a = radians(angleDegrees);
    const double nr = capHeight * std::sin(a), ny = capRadius * std::cos(a);
    const double n = std::hypot(nr, ny);
    return {capRadius * std::sin(a), capWaist + capHeight * std::cos(a), nr / n, ny / n};
}

Profile stemProfile(double along)
{
    const double rest = 1.0 - along;
    const double radius = stemRadius * (1.0 + footSwelling * rest * rest * rest);
    const double slope = -3.0 * stemRadius * footSwelling * rest * rest; // d radius / d along
    const double nr = stemTop, ny = -slope;
    const double n = std::hypot(nr, ny);
    return {radius, along * stemTop, nr / n, ny / n};
}

// The underside, a shallow funnel from the stem's top out to the cap's edge.
Profile gillProfile(double along)
{
    const Profile edge = capProfile(rimAngle);
    const double radius = stemRadius + (edge.radius - stemRadius) * along;
    const double height = stemTop + (edge.height - stemTop) * along;
    const double nr = edge.height - stemTop, ny = -(edge.radius - stemRadius);
    const double n = std::hypot(nr, ny);
    return {radius, height, nr / n, ny / n};
}

ModelPoint turned(const Profile &profile, double turnDegrees)
{
    const double t = radians(turnDegrees);
    const double c = std::cos(t), s = std::sin(t);
    return {{profile.radius * c, profile.height, profile.radius * s},
            {profile.normalRadial * c, profile.normalHeight, profile.normalRadial * s}};
}

// A ring: one profile point turned all the way round.
LatticeLine ring(const Profile &profile)
{
    const int count = std::max(16, int(2.0 * pi * profile.radius / sampleStep));
    LatticeLine line;
    for (int i = 0; i <= count; ++i)
        line.push_back(turned(profile, 360.0 * i / count));
    return line;
}

// A line along a profile at one fixed turn, with the profile's parameter
// running from `from` to `to`.
template <typename ProfileOf>
LatticeLine meridian(ProfileOf profileOf, double from, double to, double turnDegrees, int count)
{
    LatticeLine line;
    for (int i = 0; i <= count; ++i)
        line.push_back(turned(profileOf(from + (to - from) * i / count), turnDegrees));
    return line;
}

void addCap(std::vector<LatticeLine> &lines)
{
    for (double angle : latitudeAngles)
        lines.push_back(ring(capProfile(angle)));
    const int count = int(capRadius * radians(rimAngle) / sampleStep);
    for (int i = 0; i < longitudeCount; ++i)
        lines.push_back(meridian(capProfile, latitudeAngles.front(), rimAngle, 360.0 * i / longitudeCount, count));
}

void addGills(std::vector<LatticeLine> &lines)
{
    const int count = int(capRadius / sampleStep);
    for (int i = 0; i < gillCount; ++i)
        lines.push_back(meridian(gillProfile, 0.0, 1.0, 360.0 * (i + 0.5) / gillCount, count));
}

void addStem(std::vector<LatticeLine> &lines)
{
    for (double along : stemRings)
        lines.push_back(ring(stemProfile(along)));
    const int count = int(stemTop / sampleStep);
    for (int i = 0; i < ribCount; ++i)
        lines.push_back(meridian(stemProfile, 0.0, 1.0, 360.0 * i / ribCount, count));
}

// Distance along the surface from a turn angle to the nearest of `count`
// evenly spaced lines, at a ring of the given radius.
double distanceToSpokes(double turnDegrees, int count, double radius, double offsetDegrees)
{
    const double spacing = 360.0 / count;
    double phase = std::fmod(turnDegrees - offsetDegrees, spacing);
    if (phase < 0.0)
        phase += spacing;
    return radians(std::min(phase, spacing - phase)) * radius;
}

bool onCapLongitude(double angleDegrees, double turnDegrees, double halfWidth)
{
    return angleDegrees >= latitudeAngles.front()
           && distanceToSpokes(turnDegrees, longitudeCount, capProfile(angleDegrees).radius, 0.0) < halfWidth;
}

bool onCapRing(double angleDegrees, double halfWidth)
{
    return std::any_of(latitudeAngles.begin(), latitudeAngles.end(), [&](double latitude) {
        return std::abs(radians(angleDegrees - latitude)) * capRadius < halfWidth;
    });
}

} // namespace

std::vector<LatticeLine> mushroomLattice()
{
    std::vector<LatticeLine> lines;
    addCap(lines);
    addGills(lines);
    addStem(lines);
    return lines;
}

std::vector<SurfacePoint> mushroomSurface(double step, double stripeHalfWidth)
{
    std::vector<SurfacePoint> points;
    const int turns = int(2.0 * pi * capRadius / step * 2.0);
    for (int t = 0; t < turns; ++t) {
        const double turn = 360.0 * t / turns;
        for (double a = 0.0; a <= rimAngle; a += step * 57.3 / capRadius / 2.0) {
            const ModelPoint p = turned(capProfile(a), turn);
            points.push_back({p.position, p.normal, onCapLongitude(a, turn, stripeHalfWidth), onCapRing(a, stripeHalfWidth)});
        }
        for (double s = 0.0; s <= 1.0; s += step / 2.0) {
            const ModelPoint g = turned(gillProfile(s), turn);
            points.push_back({g.position, g.normal,
                              distanceToSpokes(turn, gillCount, gillProfile(s).radius, 180.0 / gillCount) < stripeHalfWidth});
            const ModelPoint p = turned(stemProfile(s), turn);
            points.push_back({p.position, p.normal,
                              distanceToSpokes(turn, ribCount, stemProfile(s).radius, 0.0) < stripeHalfWidth});
        }
    }
    return points;
}

Vec3 posed(Vec3 point, double pitchDegrees, double rollDegrees)
{
    constexpr double turnAboutStem = 360.0 / (4.0 * longitudeCount);
    const Vec3 turnedPoint = rotatedAboutY(point, radians(turnAboutStem));
    return rotatedAboutZ(rotatedAboutX(turnedPoint, radians(pitchDegrees)), radians(rollDegrees));
}

} // namespace artgen
