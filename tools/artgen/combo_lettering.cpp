// Hand-set glyphs, one pixel wide, made bold by doubling each stroke to the
// right, then shaded from a bright top to a deeper foot and ringed with a
// dark blue outline and a drop shadow.
#include "combo_lettering.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace artgen {
namespace {

struct Glyph
{
    const char *name;
    int top;                              // first row in the 14-row line
    std::vector<std::string_view> rows;   // '#' marks a stroke
    int gapAfter;
};

// '#' is a stroke, doubled to the right to make it bold; '+' is a fine
// stroke left one pixel wide (the voicing marks).
const std::array<Glyph, 7> glyphs{{
    {"de", 0, {"......+.+.", ".......+.+", ".####.....", "..........", "..........", "..........",
               "########..", "....#.....", "....#.....", "....#.....", "...#......", "..#.......",
               ".#........", "#........."}, 1},
    {"ji", 0, {"......+.+.", "##.....+.+", "..#.......", "..........", "##........", "..#......#",
               "........#.", ".......#..", "......#...", ".....#....", "...##.....", "###.......",
               "..........", ".........."}, 1},
    {"small ya", 5, {".#....", ".#....", "######", ".#...#", "..#.#.", "..#...", "..#...", "..#..."}, 1},
    {"bi", 0, {"......+.+.", ".#.....+.+", ".#........", ".#........", ".#....##..", ".#.###....",
               ".##.......", ".#........", ".#........", ".#........", ".#........", ".#......#.",
               ".#######..", ".........."}, 1},
    {"small yu", 7, {"#####.", "....#.", "....#.", "....#.", "######"}, 1},
    {"exclamation", 0, {"#", "#", "#", "#", "#", "#", "#", "#", "#", ".", ".", "#", "#"}, 1},
    {"exclamation", 0, {"#", "#", "#", "#", "#", "#", "#", "#", "#", ".", ".", "#", "#"}, 0},
}};

constexpr int lineRows = 14;
constexpr int left = 1;
constexpr int top = 4;

// Shades of the blue channel.
constexpr int faceTop = 255;
constexpr int faceFoot = 150;
constexpr int outline = 70;
constexpr int shadow = 34;

using Grid = std::vector<std::vector<bool>>;

Grid letterFaces()
{
    Grid face(comboHeight, std::vector<bool>(comboWidth, false));
    int x = left;
    for (const Glyph &glyph : glyphs) {
        int width = 0;
        for (int r = 0; r < int(glyph.rows.size()); ++r) {
            const std::string_view row = glyph.rows[std::size_t(r)];
            width = std::max(width, int(row.size()));
            for (int c = 0; c < int(row.size()); ++c) {
                const char mark = row[std::size_t(c)];
                if (mark == '.')
                    continue;
                const int y = top + glyph.top + r;
                face[std::size_t(y)][std::size_t(x + c)] = true;
                if (mark == '#')
                    face[std::size_t(y)][std::size_t(x + c + 1)] = true;
            }
        }
        x += width + 1 + glyph.gapAfter;
    }
    return face;
}

bool at(const Grid &grid, int x, int y)
{
    return x >= 0 && y >= 0 && x < comboWidth && y < comboHeight && grid[std::size_t(y)][std::size_t(x)];
}

bool touches(const Grid &grid, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (at(grid, x + dx, y + dy))
                return true;
    return false;
}

} // namespace

QImage drawComboLettering()
{
    const Grid face = letterFaces();
    QImage image(comboWidth, comboHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    for (int y = 0; y < comboHeight; ++y) {
        for (int x = 0; x < comboWidth; ++x) {
            int blue = 0;
            if (at(face, x, y))
                blue = faceTop + (faceFoot - faceTop) * (y - top) / (lineRows - 1);
            else if (touches(face, x, y))
                blue = outline;
            else if (touches(face, x - 1, y - 1))
                blue = shadow;
            image.setPixel(x, y, qRgb(0, 0, blue));
        }
    }
    return image;
}

} // namespace artgen
