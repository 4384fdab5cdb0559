// Bitmaps go through Qt's BMP writer, which already writes 24 bits for RGB
// images and 8 bits for a 256-entry palette. Qt's ICO writer always writes
// 32-bit icons, so the 256-colour icon with its AND mask is written here.
#include "writers.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QList>

namespace artgen {
namespace {

constexpr int iconSide = 32;
constexpr int paletteSize = 256;
constexpr int bitmapInfoHeaderSize = 40;

// Opaque colours in order of first appearance, black first so that the
// transparent pixels (colour 0 under a set AND bit) share its entry.
QList<QRgb> iconPalette(const QImage &image)
{
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            const QRgb colour = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (!palette.contains(colour))
                palette.append(colour);
        }
    }
    return palette;
}

void writeIconDirectory(QDataStream &out, quint32 imageBytes)
{
    out << quint16(0) << quint16(1) << quint16(1);          // reserved, type icon, one image
    out << quint8(iconSide) << quint8(iconSide)
        << quint8(0)                                         // 0: 256 colours or more
        << quint8(0) << quint16(1) << quint16(8)             // reserved, planes, bits a pixel
        << imageBytes << quint32(6 + 16);                    // size, offset of the image
}

void writeIconInfoHeader(QDataStream &out, quint32 pixelBytes)
{
    out << quint32(bitmapInfoHeaderSize) << qint32(iconSide)
        << qint32(2 * iconSide)                              // colour rows and mask rows
        << quint16(1) << quint16(8) << quint32(0)            // planes, bits, no compression
        << pixelBytes << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);                         // all 256 colours used
}

QByteArray iconColourRows(const QImage &image, const QList<QRgb> &palette)
{
    QByteArray rows;
    for (int y = iconSide - 1; y >= 0; --y) {                // bottom-up, 32 bytes a row
        for (int x = 0; x < iconSide; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QRgb colour = qAlpha(pixel) == 0 ? qRgb(0, 0, 0)
                                                   : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            rows.append(char(palette.indexOf(colour)));
        }
    }
    return rows;
}

QByteArray iconMaskRows(const QImage &image)
{
    QByteArray rows;
    for (int y = iconSide - 1; y >= 0; --y) {                // bottom-up, 4 bytes a row
        for (int byte = 0; byte < iconSide / 8; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (qAlpha(image.pixel(byte * 8 + bit, y)) == 0)
                    bits |= quint8(0x80 >> bit);
            }
            rows.append(char(bits));
        }
    }
    return rows;
}

// The AND mask knows only "shown" and "transparent".
bool hasOnlyClearAlpha(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

bool isGreyPalette(const QImage &image)
{
    const QList<QRgb> table = image.colorTable();
    if (table.size() != paletteSize)
        return false;
    for (int i = 0; i < paletteSize; ++i) {
        if (table[i] != qRgb(i, i, i))
            return false;
    }
    return true;
}

} // namespace

bool writeBitmap(const QImage &image, const QString &path)
{
    if (image.format() == QImage::Format_Indexed8) {
        if (!isGreyPalette(image))
            return false;
        return image.save(path, "BMP");
    }
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool writeIcon(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != iconSide || image.height() != iconSide || !hasOnlyClearAlpha(image))
        return false;
    const QList<QRgb> palette = iconPalette(image);
    if (palette.size() > paletteSize)
        return false;

    const QByteArray colourRows = iconColourRows(image, palette);
    const QByteArray maskRows = iconMaskRows(image);
    const quint32 pixelBytes = quint32(colourRows.size() + maskRows.size());
    const quint32 imageBytes = bitmapInfoHeaderSize + paletteSize * 4 + pixelBytes;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    writeIconDirectory(out, imageBytes);
    writeIconInfoHeader(out, pixelBytes);
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    out.writeRawData(colourRows.constData(), int(colourRows.size()));
    out.writeRawData(maskRows.constData(), int(maskRows.size()));
    return out.status() == QDataStream::Ok;
}

bool readsBackExactly(const QImage &image, const QString &path)
{
    const QImage written = image.convertToFormat(QImage::Format_ARGB32);
    const QImage read = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (read.size() != written.size())
        return false;
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const QRgb expected = written.pixel(x, y);
            const QRgb actual = read.pixel(x, y);
            if (qAlpha(expected) != qAlpha(actual))
                return false;
            if (qAlpha(expected) != 0 && expected != actual)
                return false;
        }
    }
    return true;
}

} // namespace artgen
