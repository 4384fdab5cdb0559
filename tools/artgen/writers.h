// Stores pictures without loss in the two file kinds the game loads:
// Windows bitmaps (24-bit colour, 8-bit greys) and 8-bit icons with an AND mask.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// Writes a 24-bit bitmap when the image has no palette and an 8-bit one when
// it is Format_Indexed8 with a full table of 256 greys.
bool writeBitmap(const QImage &image, const QString &path);

// Writes a 32 x 32 icon of 256 colours (8 bits a pixel with a palette) plus
// the 1-bit AND mask: pixels with alpha 0 become transparent, all others must
// be opaque, and at most 256 distinct colours may be used.
bool writeIcon(const QImage &image, const QString &path);

// Reads the file back with Qt's own readers and tells whether every pixel
// (colour where opaque, transparency elsewhere) came back as it was written.
bool readsBackExactly(const QImage &image, const QString &path);

} // namespace artgen
