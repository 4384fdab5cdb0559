// Drawn with the wavering pen in greys that never pass 55: honeycomb cells
// with pairs of eyes looking out of them on the left, a row of small signs
// along the top left, and numerals and signs scrawled down the right.
#include "result_sketch.h"

#include "scrawl_glyphs.h"
#include "sketch_pen.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace artgen {
namespace {

constexpr double pi = 3.14159265358979323846;
// A constant seed starts the pen the same way on every run.
constexpr std::uint32_t sketchSeed = 0x0badc0deu;

// --- honeycomb and eyes ---------------------------------------------------

constexpr double cellRadius = 12.0;
// The centre of cell (0, 0), from which the other cells are measured.
const QPointF honeycombOrigin(14.0, 36.0);
constexpr int cellColumns = 6;
constexpr int cellRows = 4;

// The column must lie in 0 .. 5 and the row in 0 .. 3 for the eyes to fall inside a drawn cell;
// nothing checks this.
struct EyeCell
{
    int column;
    int row;
    double lookX; // where the pupils turn, -1 .. 1
    double lookY;
};

constexpr std::array<EyeCell, 7> eyeCells{{
    {0, 1, 0.6, 0.2}, {1, 0, -0.4, 0.5}, {2, 2, 0.0, -0.6}, {3, 1, 0.8, 0.0},
    {1, 3, -0.7, -0.3}, {4, 2, 0.3, 0.6}, {5, 0, -0.2, -0.2},
}};

// Columns stand 18 apart and rows about 20.8, with odd columns half a row lower so that the cells
// interlock. Cell (1, 0) is thus centred at about (32, 46.4).
QPointF cellCentre(int column, int row)
{
    const double dx = cellRadius * 1.5, dy = cellRadius * std::sqrt(3.0);
    return honeycombOrigin + QPointF(column * dx, row * dy + (column % 2 ? dy / 2.0 : 0.0));
}

// The first corner comes again as the seventh point to close the outline. Starting at angle 0 puts
// corners at the left and right and flat edges above and below, which the spacing in cellCentre
// relies on.
std::vector<QPointF> hexagon(QPointF centre, double radius)
{
    std::vector<QPointF> corners;
    for (int i = 0; i <= 6; ++i)
        corners.push_back(centre + QPointF(radius * std::cos(i * pi / 3.0), radius * std::sin(i * pi / 3.0)));
    return corners;
}

// Gives count + 1 points, the last falling on the first so that the stroke closes.
std::vector<QPointF> ellipse(QPointF centre, double rx, double ry, int count = 14)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= count; ++i)
        points.push_back(centre + QPointF(rx * std::cos(2.0 * pi * i / count), ry * std::sin(2.0 * pi * i / count)));
    return points;
}

// Both lids start and end at the same two corners, so they close into an almond 7.6 wide. A look
// of 1 moves the pupil 1.4 across or 0.8 down, little enough to keep its centre between the lids.
void drawEye(QPainter &painter, SketchPen &pen, QPointF centre, double lookX, double lookY)
{
    PenStyle lid{QColor(50, 50, 50), 0.9, 0.35, 1};
    pen.draw(painter, {centre + QPointF(-3.8, 0.3), centre + QPointF(-1.8, -1.9), centre + QPointF(1.6, -2.1),
                       centre + QPointF(3.8, 0.1)}, lid);
    pen.draw(painter, {centre + QPointF(-3.8, 0.3), centre + QPointF(-1.6, 1.9), centre + QPointF(1.8, 1.8),
                       centre + QPointF(3.8, 0.1)}, lid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(55, 55, 55));
    painter.drawEllipse(centre + QPointF(lookX * 1.4, lookY * 0.8), 1.1, 1.1);
}

void drawHoneycomb(QPainter &painter, SketchPen &pen)
{
    PenStyle cellLine{QColor(36, 36, 36), 0.9, 0.6, 2};
    for (int column = 0; column < cellColumns; ++column) {
        for (int row = 0; row < cellRows; ++row) {
            // Drawing each cell 0.6 smaller leaves about one pixel between the walls of
            // neighbours, so they show as two separate lines.
            const std::vector<QPointF> corners = hexagon(cellCentre(column, row), cellRadius - 0.6);
            for (std::size_t i = 0; i + 1 < corners.size(); ++i)
                pen.draw(painter, {corners[i], corners[i + 1]}, cellLine); // one straight stroke an edge
        }
    }
    // Eyes come after the whole honeycomb so that they lie over its lines. At 4.2 either side of
    // the centre, two eyes reaching 3.8 each way leave a gap of 0.8 between them.
    for (const EyeCell &cell : eyeCells) {
        const QPointF centre = cellCentre(cell.column, cell.row);
        drawEye(painter, pen, centre + QPointF(-4.2, 0), cell.lookX, cell.lookY);
        drawEye(painter, pen, centre + QPointF(4.2, 0), cell.lookX, cell.lookY);
    }
}

// --- the row of signs -----------------------------------------------------

enum class Sign { RingedDot, Eye, Star, Diamond, Dashes, Cross };

// Twelve signs 11 apart put the last one at x = 129, left of the scrawl, whose leftmost line
// starts at 140.
constexpr std::array<Sign, 12> signRow{Sign::RingedDot, Sign::Eye,   Sign::Star,   Sign::Diamond,
                                       Sign::Dashes,    Sign::Cross, Sign::Cross,  Sign::RingedDot,
                                       Sign::Star,      Sign::Dashes, Sign::Diamond, Sign::Cross};
constexpr double signSpacing = 11.0;
const QPointF signRowStart(8.0, 11.0);

// Each step turns 144 degrees, two fifths of a circle, so one stroke crosses itself into a
// five-pointed star. It starts at the top, as y runs down, and the sixth point returns there.
std::vector<QPointF> star(QPointF centre, double radius)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= 5; ++i) {
        const double a = -pi / 2.0 + i * 4.0 * pi / 5.0;
        points.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return points;
}

void drawSign(QPainter &painter, SketchPen &pen, Sign sign, QPointF at)
{
    PenStyle ink{QColor(46, 46, 46), 0.9, 0.35, 1};
    switch (sign) {
    case Sign::RingedDot:
        pen.draw(painter, ellipse(at, 3.6, 3.6), ink);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(48, 48, 48));
        painter.drawEllipse(at, 1.0, 1.0);
        break;
    case Sign::Eye:
        drawEye(painter, pen, at, 0.0, 0.0);
        break;
    case Sign::Star:
        pen.draw(painter, star(at, 4.2), ink);
        break;
    case Sign::Diamond:
        // The top corner is given twice to close the diamond.
        pen.draw(painter, {at + QPointF(0, -4), at + QPointF(3, 0), at + QPointF(0, 4), at + QPointF(-3, 0), at + QPointF(0, -4)}, ink);
        break;
    case Sign::Dashes:
        pen.draw(painter, {at + QPointF(-4, -1.5), at + QPointF(4, -1.5)}, ink);
        pen.draw(painter, {at + QPointF(-4, 1.8), at + QPointF(4, 1.8)}, ink);
        break;
    case Sign::Cross:
        pen.draw(painter, {at + QPointF(-2.5, -2.5), at + QPointF(2.5, 2.5)}, ink);
        pen.draw(painter, {at + QPointF(2.5, -2.5), at + QPointF(-2.5, 2.5)}, ink);
        break;
    }
}

void drawSignRow(QPainter &painter, SketchPen &pen)
{
    // Every third sign, beginning with the second, sits one pixel lower so that the row looks
    // uneven.
    for (std::size_t i = 0; i < signRow.size(); ++i)
        drawSign(painter, pen, signRow[i], signRowStart + QPointF(i * signSpacing, (i % 3 == 1) ? 1.0 : 0.0));
}

// --- the scrawl on the right ----------------------------------------------

struct ScrawlLine
{
    const char *text;
    // The left edge of the first glyph before slanting, and the height at which glyph y = 0 falls.
    QPointF start;
    double size;    // glyph width in pixels
    double slant;   // rightward lean of the tops
    int grey;
};

constexpr std::array<ScrawlLine, 6> scrawl{{
    {"3741 + 90", {146, 10}, 6.0, 0.25, 52},
    {"x 8 = 2/5", {152, 28}, 6.5, 0.3, 44},
    {"1069 ~ 47", {140, 47}, 7.0, 0.2, 55},
    {"<5> 3^2", {158, 66}, 6.0, 0.35, 40},
    {"72 / 0 + 8", {144, 83}, 5.5, 0.25, 48},
    {"9 = 6 x 13", {160, 98}, 5.0, 0.3, 38},
}};

void drawScrawl(QPainter &painter, SketchPen &pen)
{
    for (const ScrawlLine &line : scrawl) {
        PenStyle ink{QColor(line.grey, line.grey, line.grey), 1.0, 0.3, 1};
        double x = line.start.x();
        for (const char *c = line.text; *c; ++c) {
            for (const std::vector<QPointF> &stroke : scrawlGlyph(*c)) {
                std::vector<QPointF> placed;
                // The lean pivots at glyph height 1.5, which stays in place. With size 6 and slant
                // 0.25 a point at height 0 moves 2.25 pixels right, and points below 1.5 move
                // left.
                for (const QPointF &p : stroke)
                    placed.emplace_back(x + (p.x() + (1.5 - p.y()) * line.slant) * line.size,
                                        line.start.y() + p.y() * line.size);
                pen.draw(painter, placed, ink);
            }
            // The advance scales with the glyph width: at size 6 a character takes 8.7 pixels and
            // a space 4.8.
            x += line.size * (*c == ' ' ? 0.8 : 1.45);
        }
    }
}

// Palette entry i is grey i, so a pixel's index is also its brightness. The cap is applied per
// pixel, whatever the drawing holds.
QImage greysOf(const QImage &drawing)
{
    QImage image(drawing.size(), QImage::Format_Indexed8);
    // Rows are padded to four bytes and the BMP writer stores the padding
    // as it finds it: clear it so that every run writes the same file.
    std::memset(image.bits(), 0, std::size_t(image.sizeInBytes()));
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.append(qRgb(i, i, i));
    // The table has to be in place before the loop, because setPixel on an indexed image rejects
    // indexes beyond its colour table.
    image.setColorTable(palette);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            image.setPixel(x, y, uint(std::min(resultBrightestGrey, qGray(drawing.pixel(x, y)))));
    return image;
}

} // namespace

// Painting happens in 32-bit colour because QPainter cannot draw on an indexed image; the greys
// are converted afterwards. One pen serves all three parts.
QImage drawResultSketch()
{
    QImage drawing(resultWidth, resultHeight, QImage::Format_RGB32);
    drawing.fill(Qt::black);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    SketchPen pen(sketchSeed);
    drawHoneycomb(painter, pen);
    drawSignRow(painter, pen);
    drawScrawl(painter, pen);
    // Painting must be finished before greysOf reads the pixels.
    painter.end();
    return greysOf(drawing);
}

} // namespace artgen
