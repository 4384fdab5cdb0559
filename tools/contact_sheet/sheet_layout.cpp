// The sheet: a neutral grey ground, sections one under the other, tiles in
// rows with their captions beneath them.
#include "sheet_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace contactsheet {
namespace {

// Works in two passes: placeAll fixes every position and the total height, then layOutSheet
// creates an image of that height and draws into it. Both passes must agree on the gaps, the
// caption height and the least tile width of 120.
constexpr int gap = 16;
constexpr int captionHeight = 20;
constexpr int headingHeight = 30;
const QColor ground(118, 120, 124);
const QColor captionColour(250, 250, 250);

struct Placed
{
    // Points into the caller's sections, which must stay unchanged until drawing is done.
    const Tile *tile;
    QPoint at;
};

// Positions of every tile and heading, and the sheet's height.
int placeAll(const std::vector<std::pair<QString, std::vector<Tile>>> &sections, int sheetWidth,
             std::vector<Placed> &tiles, std::vector<std::pair<QString, int>> &headings)
{
    int y = gap;
    for (const auto &[heading, sectionTiles] : sections) {
        headings.emplace_back(heading, y);
        y += headingHeight;
        int x = gap, rowHeight = 0;
        for (const Tile &tile : sectionTiles) {
            const int width = std::max(tile.image.width(), 120);
            // The first tile of a row never wraps, so one wider than the sheet leaves no empty
            // row. On a 2200 sheet, tiles 400 wide start at 16, 432, 848, 1264 and 1680; a sixth
            // would end at 2496, past 2184, and wraps.
            if (x > gap && x + width > sheetWidth - gap) {
                x = gap;
                y += rowHeight + captionHeight + gap;
                rowHeight = 0;
            }
            tiles.push_back({&tile, QPoint(x, y)});
            x += width + gap;
            rowHeight = std::max(rowHeight, tile.image.height());
        }
        y += rowHeight + captionHeight + 2 * gap;
    }
    return y;
}

} // namespace

QImage enlarged(const QImage &image, int factor)
{
    // ARGB32 keeps an icon's transparent pixels, so the ground shows through them.
    return image.convertToFormat(QImage::Format_ARGB32)
        .scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage layOutSheet(const std::vector<std::pair<QString, std::vector<Tile>>> &sections, int sheetWidth)
{
    std::vector<Placed> tiles;
    std::vector<std::pair<QString, int>> headings;
    const int height = placeAll(sections, sheetWidth, tiles, headings);

    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(captionColour);
    for (const Placed &placed : tiles) {
        painter.drawImage(placed.at, placed.tile->image);
        painter.drawText(QRect(placed.at.x(), placed.at.y() + placed.tile->image.height() + 2,
                               std::max(placed.tile->image.width(), 120), captionHeight),
                         Qt::AlignLeft | Qt::AlignTop, placed.tile->caption);
    }
    // The painter holds its own copy of the font, so the change needs another setFont.
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    // The y of a QPoint is the text's baseline, hence the 20 within the 30 reserved.
    for (const auto &[heading, y] : headings)
        painter.drawText(QPoint(gap, y + 20), heading);
    return sheet;
}

} // namespace contactsheet
