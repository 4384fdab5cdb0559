// contact_sheet <assets dir> <out.png>: every picture of the image set at
// four times its size with its name under it, followed by every sprite
// painted over the sphere the way the game paints it.
#include "sheet_layout.h"
#include "sprite_preview.h"

#include <QRegularExpression>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

namespace {

using contactsheet::Tile;

// Builds two lists of captioned tiles from the directory given on the command line: one of the
// picture files found there, one of sprites composited from a fixed list of file names. Both go as
// sections to layOutSheet, and the sheet it returns is saved as a PNG. The exit code is 2 for a
// wrong argument count, 1 when the directory yields no pictures or saving fails, and 0 otherwise.
constexpr int zoom = 4;
constexpr int sheetWidth = 2200;

// A sprite and the mask that goes with it, by file name.
struct SpritePair
{
    QString sprite;
    QString mask;
};

// Gives 24 pairs: three stages of seven views, then three items. The stages share their masks, so
// view 2 of Image4, Image2 and Image5 all go with Form1_Image1_2.bmp.
std::vector<SpritePair> spritePairs()
{
    std::vector<SpritePair> pairs;
    for (const char *stage : {"Image4", "Image2", "Image5"}) {
        for (int view = 1; view <= 7; ++view)
            pairs.push_back({QStringLiteral("Form1_%1_%2.bmp").arg(QLatin1String(stage)).arg(view),
                             QStringLiteral("Form1_Image1_%1.bmp").arg(view)});
    }
    // Masks are 0 to 2 and their pictures 3 to 5, so item 0 pairs picture 3 with mask 0.
    for (int item = 0; item < 3; ++item)
        pairs.push_back({QStringLiteral("Form1_Image6_%1.bmp").arg(item + 3),
                         QStringLiteral("Form1_Image6_%1.bmp").arg(item)});
    return pairs;
}

// Sorting by this key puts Image9 before Image10 and Image1_7 before Image2_1.
QString numbersPadded(QString name)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QString key;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : number.globalMatch(name)) {
        // Each run of digits is filled with zeros to four places: Image9 gives Image0009, which
        // sorts before Image0010 as plain text.
        key += name.mid(last, match.capturedStart() - last) + match.captured().rightJustified(4, u'0');
        last = match.capturedEnd();
    }
    return key + name.mid(last);
}

std::vector<Tile> pictureTiles(const QDir &directory)
{
    std::vector<Tile> tiles;
    QStringList files = directory.entryList({"*.bmp", "*.ico"}, QDir::Files);
    std::sort(files.begin(), files.end(),
              [](const QString &a, const QString &b) { return numbersPadded(a) < numbersPadded(b); });
    for (const QString &file : files)
        tiles.push_back({file, contactsheet::enlarged(QImage(directory.filePath(file)), zoom)});
    return tiles;
}

std::vector<Tile> compositeTiles(const QDir &directory)
{
    std::vector<Tile> tiles;
    const QImage sphere(directory.filePath("Form1_Image3_0.bmp"));
    for (const SpritePair &pair : spritePairs()) {
        const QImage shown = contactsheet::compositedOver(sphere, QImage(directory.filePath(pair.mask)),
                                                          QImage(directory.filePath(pair.sprite)));
        // A null result means that the sphere did not load or the two sizes differ; that pair gets
        // no tile.
        if (!shown.isNull())
            tiles.push_back({pair.sprite, contactsheet::enlarged(shown, zoom / 2)});
    }
    return tiles;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before layOutSheet draws text, since Qt's fonts need it. It also takes Qt's own
    // options out of argc, which is why the count is checked afterwards.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: contact_sheet <assets dir> <out.png>\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, std::vector<Tile>>> sections;
    sections.emplace_back(QStringLiteral("The pictures, four times their size"), pictureTiles(directory));
    sections.emplace_back(QStringLiteral("Each sprite over the sphere (mask AND, sprite XOR), twice its size"),
                          compositeTiles(directory));
    if (sections.front().second.empty()) {
        QTextStream(stderr) << "no pictures in " << directory.path() << "\n";
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!contactsheet::layOutSheet(sections, sheetWidth).save(out, "PNG")) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
