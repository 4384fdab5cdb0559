// Lays out labelled tiles in rows on one sheet.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace contactsheet {

struct Tile
{
    QString caption;
    QImage image; // already enlarged
};

// Sections one under the other, each under its heading, with its tiles
// left to right, wrapping at `sheetWidth`.
QImage layOutSheet(const std::vector<std::pair<QString, std::vector<Tile>>> &sections, int sheetWidth);

// Nearest-neighbour enlargement, so that every pixel stays a crisp square.
QImage enlarged(const QImage &image, int factor);

} // namespace contactsheet
