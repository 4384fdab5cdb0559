// Projects the mushroom's cage into each of the seven views as chains of
// single pixels, keeping the nearest line where two cross, and shades each
// pixel by its depth and by the light from the upper left.
#include "mushroom_sprites.h"

#include "mushroom_model.h"
#include "pixel_chain.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace artgen {
namespace {

constexpr int shadeCount = 6;
constexpr int margin = 1;
// In camera space x runs right, y up and z towards the viewer. Unit length makes the dot product
// with a unit normal a plain cosine.
const Vec3 lightDirection = normalized({-0.55, 0.65, 0.52});

// Deep to bright, one row per stage.
constexpr std::array<std::array<QRgb, shadeCount>, 3> stagePalettes{{
    {0xff0b1f78, 0xff1435a8, 0xff1f56d6, 0xff3c80f2, 0xff72aefc, 0xffbfe0ff}, // blue
    {0xff2e0c6e, 0xff45169a, 0xff5e28c6, 0xff7a44e2, 0xff9c70f4, 0xffc8b0ff}, // purple, violet of blue
    {0xff700a70, 0xff9c1a9c, 0xffc830c8, 0xffe858e8, 0xfff890f8, 0xffffccff}, // pink, red equal to blue
}};

struct PosedPoint
{
    Vec3 position;
    Vec3 normal;
};

using PosedLine = std::vector<PosedPoint>;

// Normals can go through posed() just like positions because it only rotates about the origin and
// never shifts. The order of points along a line is kept, which cleanChain depends on later.
std::vector<PosedLine> posedLattice(const std::vector<LatticeLine> &lattice, const ViewPose &pose)
{
    std::vector<PosedLine> lines;
    for (const LatticeLine &line : lattice) {
        PosedLine posedLine;
        for (const ModelPoint &point : line)
            posedLine.push_back({posed(point.position, pose.pitchDegrees, pose.rollDegrees),
                                 posed(point.normal, pose.pitchDegrees, pose.rollDegrees)});
        lines.push_back(posedLine);
    }
    return lines;
}

// Each limit starts at the opposite extreme so that the first point replaces it. A greater z is
// nearer, hence nearest is a maximum and farthest a minimum.
struct Bounds
{
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::lowest();
    double nearest = std::numeric_limits<double>::lowest();
    double farthest = std::numeric_limits<double>::max();
};

Bounds boundsOf(const std::vector<PosedLine> &lines)
{
    Bounds b;
    for (const PosedLine &line : lines) {
        for (const PosedPoint &p : line) {
            b.left = std::min(b.left, p.position.x);
            b.right = std::max(b.right, p.position.x);
            b.bottom = std::min(b.bottom, p.position.y);
            b.top = std::max(b.top, p.position.y);
            b.nearest = std::max(b.nearest, p.position.z);
            b.farthest = std::min(b.farthest, p.position.z);
        }
    }
    return b;
}

// The tightest view decides the scale for all of them. Across, 67 - 2 - 1 leaves 64: a drawing
// from 1.0 to 65.0 ends in pixel 65 and keeps column 66 blank. Without the extra 1 it could run
// into the margin.
double fittingScale(const std::vector<std::vector<PosedLine>> &views)
{
    double scale = std::numeric_limits<double>::max();
    for (const auto &lines : views) {
        const Bounds b = boundsOf(lines);
        scale = std::min(scale, (mushroomWidth - 2 * margin - 1) / (b.right - b.left));
        scale = std::min(scale, (mushroomHeight - 2 * margin - 1) / (b.top - b.bottom));
    }
    return scale;
}

// Where the drawing sits in the box: its foot against the side it grows
// from, so that it points away from the sphere's centre once placed.
QPointF placement(const Bounds &b, double scale, const ViewPose &pose)
{
    // The stem's direction in the picture picks the sides: view 4 points up and right, so it sits
    // against the left and bottom margins, while view 7 looks along the stem and stays centred
    // both ways.
    const Vec3 axis = posed({0.0, 1.0, 0.0}, pose.pitchDegrees, pose.rollDegrees);
    const double width = (b.right - b.left) * scale, height = (b.top - b.bottom) * scale;
    double left = (mushroomWidth - width) / 2.0, top = (mushroomHeight - height) / 2.0;
    if (axis.x > 0.3)
        left = margin;
    if (axis.y > 0.3)
        top = mushroomHeight - margin - 1 - height;
    // This is where the model's origin lands, not the drawing's corner. Rows run down while y runs
    // up, so b.top is added here and drawView subtracts each point's y.
    return {left - b.left * scale, top + b.top * scale};
}

// Depth and light each span 0 to 1, so the tone lies between 0.12 and 1.05. Depth is relative to
// this view's own bounds.
float shadeTone(const PosedPoint &p, const Bounds &b)
{
    const double depth = (p.position.z - b.farthest) / (b.nearest - b.farthest);
    const double light = std::max(0.0, dot(p.normal, lightDirection));
    return float(0.12 + 0.55 * depth + 0.38 * light);
}

MushroomView drawView(const ViewPose &pose, const std::vector<PosedLine> &lines, double scale)
{
    const Bounds b = boundsOf(lines);
    const QPointF origin = placement(b, scale, pose);
    std::vector<double> nearestDepth(mushroomWidth * mushroomHeight, std::numeric_limits<double>::lowest());
    MushroomView result{pose.view, std::vector<int>(mushroomWidth * mushroomHeight, 0)};
    for (const PosedLine &line : lines) {
        std::vector<QPoint> pixels;
        for (const PosedPoint &p : line)
            pixels.emplace_back(int(std::floor(origin.x() + p.position.x * scale)),
                                int(std::floor(origin.y() - p.position.y * scale)));
        // Indexes rather than pixels come back, so each kept pixel can still find the depth and
        // normal of its own point in the line.
        for (int i : cleanChain(pixels)) {
            const QPoint pixel = pixels[std::size_t(i)];
            const std::size_t at = std::size_t(pixel.y() * mushroomWidth + pixel.x());
            const PosedPoint &p = line[std::size_t(i)];
            // The range tests must come before the depth lookup, as the index is only valid once
            // they pass. At equal depth the line drawn first keeps the pixel.
            if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= mushroomWidth || pixel.y() >= mushroomHeight
                || p.position.z <= nearestDepth[at])
                continue;
            nearestDepth[at] = p.position.z;
            // A tone of 0.585 gives 3.51, cut to 3 and stored as 4, because 0 is kept for gaps.
            // The top tone of 1.05 would give 6, so it is clamped to 5.
            result.shades[at] = 1 + std::clamp(int(shadeTone(p, b) * shadeCount), 0, shadeCount - 1);
        }
    }
    return result;
}

} // namespace

// All views are posed before any is drawn, since the common scale needs the bounds of every one.
// posedViews runs parallel to viewPoses.
std::vector<MushroomView> drawMushroomViews()
{
    const std::vector<LatticeLine> lattice = mushroomLattice();
    std::vector<std::vector<PosedLine>> posedViews;
    for (const ViewPose &pose : viewPoses)
        posedViews.push_back(posedLattice(lattice, pose));
    const double scale = fittingScale(posedViews);
    std::vector<MushroomView> views;
    for (std::size_t i = 0; i < viewPoses.size(); ++i)
        views.push_back(drawView(viewPoses[i], posedViews[i], scale));
    return views;
}

QImage mushroomSprite(const MushroomView &view, MushroomStage stage)
{
    // The stage's enum value is the row number, so the palette rows must stay in the order of
    // MushroomStage.
    const auto &palette = stagePalettes[std::size_t(stage)];
    QImage image(mushroomWidth, mushroomHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    for (int y = 0; y < mushroomHeight; ++y) {
        for (int x = 0; x < mushroomWidth; ++x) {
            const int shade = view.shades[std::size_t(y * mushroomWidth + x)];
            if (shade > 0)
                image.setPixel(x, y, palette[std::size_t(shade - 1)]);
        }
    }
    return image;
}

// The test is the same as in mushroomSprite, shade above 0, which keeps the mask and every stage's
// coloured pixels in step.
QImage mushroomMask(const MushroomView &view)
{
    QImage image(mushroomWidth, mushroomHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < mushroomHeight; ++y) {
        for (int x = 0; x < mushroomWidth; ++x) {
            if (view.shades[std::size_t(y * mushroomWidth + x)] > 0)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

} // namespace artgen
