// The image set as the game gets it: every picture read back from the
// resources compiled into the program, checked for its size, its kind and
// the pixel rules that the sprite painting and the strike phases rely on.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <vector>

namespace {

// Selects which header layout everyPictureHasItsSizeAndKind reads. The value crosses the data
// table as an int and is cast back there.
enum class Kind { Bitmap24, GreyBitmap8, Icon8 };

// One row per file: a bare file name, without the resource prefix, and the size in pixels. The
// listing test, the size test and the search for equal files walk the same table, so a new picture
// needs its row here.
struct ExpectedPicture
{
    const char *name;
    int width;
    int height;
    Kind kind;
};

// Masks and stage sprites share one size because the tests compare them pixel by pixel at the same
// coordinates.
constexpr int mushroomWidth = 67, mushroomHeight = 60;
constexpr int itemWidth = 49, itemHeight = 55;

// Every picture of the game, by file name.
constexpr std::array<ExpectedPicture, 48> expectedPictures{{
    {"Form1_Image1_1.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_2.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_3.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_4.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_5.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_6.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image1_7.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_1.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_2.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_3.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_4.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_5.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_6.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image4_7.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_1.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_2.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_3.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_4.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_5.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_6.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image2_7.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_1.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_2.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_3.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_4.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_5.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_6.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image5_7.bmp", mushroomWidth, mushroomHeight, Kind::Bitmap24},
    {"Form1_Image6_0.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image6_1.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image6_2.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image6_3.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image6_4.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image6_5.bmp", itemWidth, itemHeight, Kind::Bitmap24},
    {"Form1_Image3_0.bmp", 144, 145, Kind::Bitmap24},
    {"Form1_Image3_1.bmp", 144, 145, Kind::Bitmap24},
    {"Form1_Image7_0.bmp", 203, 260, Kind::Bitmap24},
    {"Form1_Image7_1.bmp", 203, 260, Kind::Bitmap24},
    {"Form1_Image7_2.bmp", 74, 32, Kind::Bitmap24},
    {"Form1_Image7_3.bmp", 74, 32, Kind::Bitmap24},
    {"Form1_Image7_4.bmp", 203, 260, Kind::Bitmap24},
    {"Form1_Image9.ico", 32, 32, Kind::Icon8},
    {"Form1_Image10.bmp", 59, 22, Kind::Bitmap24},
    {"Form1_Icon.ico", 32, 32, Kind::Icon8},
    {"Form2_Icon.ico", 32, 32, Kind::Icon8},
    {"Form3_Icon.ico", 32, 32, Kind::Icon8},
    {"Form2_Image1.bmp", 190, 104, Kind::Bitmap24},
    {"Form3_Image1.bmp", 241, 109, Kind::GreyBitmap8},
}};

// Groups of pictures that are one file's bytes several times over.
const std::vector<std::vector<QString>> identicalGroups{
    {"Form1_Image7_1.bmp", "Form1_Image7_4.bmp"},
    {"Form1_Icon.ico", "Form2_Icon.ico", "Form3_Icon.ico"},
};

// Both carry full alpha, as opaque pixels do after pixels() has converted them. Comparisons use
// the whole 32 bits, so a transparent pixel equals neither.
constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;

// The ":/" prefix makes Qt look in the compiled-in resources instead of on disk.
QString resourcePath(const QString &name)
{
    return QStringLiteral(":/assets/") + name;
}

// Gives the undecoded file, for header fields and byte comparisons. A file that cannot be opened
// yields an empty array, so two absent files would look equal; a caller that expects equality must
// check for emptiness first.
QByteArray fileBytes(const QString &name)
{
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One common format lets pixel values be compared whatever depth the file has. A picture that
// fails to load stays a null image of size 0 x 0: the pixel loops then never run, and it is the
// minimum counts after them that fail.
QImage pixels(const QString &name)
{
    return QImage(resourcePath(name)).convertToFormat(QImage::Format_ARGB32);
}

// BMP and ICO files store numbers low byte first, so the hex bytes 18 00 read as 24. There is no
// bounds check: at + 2 must not pass the end of the array.
quint16 word(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Like word(), but for four bytes: at + 4 must stay within the array.
quint32 doubleWord(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The views run from 1 to 7, so mushroomName("Image4", 3) gives Form1_Image4_3.bmp.
QString mushroomName(const char *control, int view)
{
    return QStringLiteral("Form1_%1_%2.bmp").arg(QLatin1String(control)).arg(view);
}

// Drops the alpha byte before testing, so opaque black counts as no colour although its QRgb value
// is not zero.
bool hasColour(QRgb pixel)
{
    return (pixel & 0x00ffffff) != 0;
}

// The pixels that cannot be reached from the border of the picture through
// black pixels alone: the item's own pixels and any black it encloses.
std::vector<bool> enclosedByItem(const QImage &sprite)
{
    const int w = sprite.width(), h = sprite.height();
    // One flag per pixel, row after row: pixel (x, y) is at y * w + x.
    // itemMaskCoversTheItemsWholeOutline indexes the result the same way.
    std::vector<bool> reached(std::size_t(w * h), false);
    std::vector<QPoint> pending;
    // The fill starts from the whole border, not from one corner, because an item touching the
    // edge could cut the black ground into separate parts. Corners are queued twice, which the
    // check on reached absorbs.
    for (int x = 0; x < w; ++x)
        pending.insert(pending.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        pending.insert(pending.end(), {QPoint(0, y), QPoint(w - 1, y)});
    // A flood fill with its own stack instead of recursion, so a large black area cannot exhaust
    // the call stack. The order of visits does not affect the result.
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // The bounds test has to come first: neighbours are queued unchecked, and a point outside
        // the picture would index past the flags. A coloured pixel ends the spread and stays
        // unmarked.
        if (!sprite.rect().contains(p) || reached[std::size_t(p.y() * w + p.x())] || hasColour(sprite.pixel(p)))
            continue;
        // Marking before queueing the neighbours means a pixel spreads at most once, which is what
        // makes the loop end.
        reached[std::size_t(p.y() * w + p.x())] = true;
        // Four neighbours without the diagonals, so an outline whose pixels touch only at their
        // corners still keeps the fill out.
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    // Up to here true means outside; flipping makes true mean item or enclosed. In a 5 x 5 sprite
    // with a coloured 3 x 3 ring around one black pixel, the fill reaches the 16 border pixels and
    // the flip leaves 9 true, the black centre among them.
    reached.flip();
    return reached;
}

} // namespace

// Qt Test runs the private slots; one ending in _data fills the table for the test of the same
// name, which then runs once per row. The class holds no state, and each test loads its pictures
// afresh, so the tests do not depend on their order.
class ImageSetTest : public QObject
{
    Q_OBJECT

private slots:
    void theResourcesHoldExactlyTheImageSet();

    void everyPictureHasItsSizeAndKind_data();
    void everyPictureHasItsSizeAndKind();

    void spriteIsBlackWhereverItsMaskIsWhite_data();
    void spriteIsBlackWhereverItsMaskIsWhite();

    void mushroomMaskIsBlackExactlyWhereTheSpriteHasColour_data();
    void mushroomMaskIsBlackExactlyWhereTheSpriteHasColour();

    void threeStagesOfAViewAreColouredAtTheSamePixels_data();
    void threeStagesOfAViewAreColouredAtTheSamePixels();

    void eachStageKeepsItsHue_data();
    void eachStageKeepsItsHue();

    void itemMaskCoversTheItemsWholeOutline_data();
    void itemMaskCoversTheItemsWholeOutline();

    void crosshairIsPureRedWhereverItIsNotTransparent();
    void formIconStandsOnATransparentGround();
    void comboPictureIsInShadesOfPureBlue();
    void titleLettersAreSolidBlueOnBlack();
    void resultBackgroundIsAFaintGreySketch();
    void figureFramesStayInsideThePartTheGameShows_data();
    void figureFramesStayInsideThePartTheGameShows();

    void identicalPicturesAreIdenticalToTheByte_data();
    void identicalPicturesAreIdenticalToTheByte();
    void picturesThatMustDifferDifferInTheirPixels_data();
    void picturesThatMustDifferDifferInTheirPixels();
    void noOtherTwoFilesAreTheSame();
};

void ImageSetTest::theResourcesHoldExactlyTheImageSet()
{
    QStringList expected;
    for (const ExpectedPicture &picture : expectedPictures)
        expected << QString::fromLatin1(picture.name);
    // The table is grouped by control, not by name, so both lists are sorted in the same way
    // before they are compared.
    expected.sort();
    QStringList compiledIn = QDir(QStringLiteral(":/assets")).entryList(QDir::Files);
    compiledIn.sort();
    // Comparing whole lists catches a file that is absent as well as one that was added without a
    // row in the table.
    QCOMPARE(compiledIn, expected);
    QVERIFY(QFile::exists(QStringLiteral(":/assets/Form1_Icon.ico")));
}

// Rows are labelled with the file name, so a failure names the picture.
void ImageSetTest::everyPictureHasItsSizeAndKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kind");
    for (const ExpectedPicture &picture : expectedPictures)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.width << picture.height << int(picture.kind);
}

// Checks each picture twice: first the raw header fields, which decoding would hide, then what Qt
// makes of the file.
void ImageSetTest::everyPictureHasItsSizeAndKind()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, kind);
    const QByteArray bytes = fileBytes(name);
    // fileBytes returns nothing for an absent file, so this fails first. It also keeps the fixed
    // header offsets below in bounds: the furthest, the four bytes at 46, needs 50 bytes.
    QVERIFY2(bytes.size() > 54, "the picture is missing from the resources");

    if (Kind(kind) == Kind::Icon8) {
        QCOMPARE(word(bytes, 0), quint16(0));
        QCOMPARE(word(bytes, 2), quint16(1));                       // an icon, not a cursor
        QCOMPARE(word(bytes, 4), quint16(1));                       // one image
        // The directory entry holds width and height in one byte each. Going through quint8 keeps
        // a value above 127 from turning negative.
        QCOMPARE(int(quint8(bytes[6])), width);
        QCOMPARE(int(quint8(bytes[7])), height);
        QCOMPARE(word(bytes, 12), quint16(8));                      // 256 colours
        // The directory entry gives the place of the image data; the header fields that follow are
        // counted from there.
        const int image = int(doubleWord(bytes, 18));
        QCOMPARE(doubleWord(bytes, image), quint32(40));
        QCOMPARE(int(doubleWord(bytes, image + 8)), 2 * height);     // colour rows and AND-mask rows
        QCOMPARE(word(bytes, image + 14), quint16(8));
        // With 8 bits a pixel takes one byte, and a mask row of 32 bits takes 4 bytes. Both row
        // lengths are multiples of four at width 32, so no padding is added: 1024 + 1024 + 128 =
        // 2176 bytes. Another icon width would need this sum redone.
        const int palette = 256 * 4, colourRows = width * height, maskRows = height * 4;
        // An exact match means nothing follows the mask rows. For an image at offset 22 the file
        // has 22 + 40 + 2176 = 2238 bytes.
        QCOMPARE(int(bytes.size()), image + 40 + palette + colourRows + maskRows);
    } else {
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(doubleWord(bytes, 18)), width);
        // A positive height means the rows are stored bottom up; a top-down bitmap has a negative
        // height and fails here.
        QCOMPARE(int(doubleWord(bytes, 22)), height);
        QCOMPARE(doubleWord(bytes, 30), quint32(0));                // no compression
        const int bits = Kind(kind) == Kind::GreyBitmap8 ? 8 : 24;
        QCOMPARE(int(word(bytes, 28)), bits);
        if (bits == 8) {
            // The palette follows the 14-byte file header and the info header, whose own length is
            // stored at offset 14. A length of 40 puts the palette at 54.
            const int palette = 14 + int(doubleWord(bytes, 14));
            // In a BMP header a colour count of zero stands for the full 256 entries of an 8-bit
            // picture.
            const int entries = doubleWord(bytes, 46) ? int(doubleWord(bytes, 46)) : 256;
            for (int i = 0; i < entries; ++i) {
                // Entries are four bytes long: blue, green, red and one that is not compared.
                const char *entry = bytes.constData() + palette + 4 * i;
                QVERIFY2(entry[0] == entry[1] && entry[1] == entry[2], "the palette holds a colour that is no grey");
            }
        }
    }

    // Loaded without pixels(), because the conversion there would hide the format checked below. A
    // picture Qt cannot decode has size 0 x 0 and fails the size comparison.
    const QImage image(resourcePath(name));
    QCOMPARE(image.size(), QSize(width, height));
    if (Kind(kind) == Kind::GreyBitmap8)
        QCOMPARE(image.format(), QImage::Format_Indexed8);
}

// Three stages of seven views give 21 rows, each against the Image1 mask of the same view, and the
// three items bring the total to 24.
void ImageSetTest::spriteIsBlackWhereverItsMaskIsWhite_data()
{
    QTest::addColumn<QString>("sprite");
    QTest::addColumn<QString>("mask");
    for (const char *stage : {"Image4", "Image2", "Image5"}) {
        for (int view = 1; view <= 7; ++view) {
            const QString sprite = mushroomName(stage, view);
            QTest::newRow(qPrintable(sprite)) << sprite << mushroomName("Image1", view);
        }
    }
    // An item's sprite is numbered three above its mask: item 0 pairs sprite 3 with mask 0, item 2
    // pairs sprite 5 with mask 2.
    for (int item = 0; item < 3; ++item) {
        const QString sprite = QStringLiteral("Form1_Image6_%1.bmp").arg(item + 3);
        QTest::newRow(qPrintable(sprite)) << sprite << QStringLiteral("Form1_Image6_%1.bmp").arg(item);
    }
}

// Tests one direction: white in the mask demands black in the sprite, while black in the mask
// allows any sprite pixel. The two mask tests further down settle what lies under the black part.
void ImageSetTest::spriteIsBlackWhereverItsMaskIsWhite()
{
    QFETCH(QString, sprite);
    QFETCH(QString, mask);
    const QImage spritePixels = pixels(sprite), maskPixels = pixels(mask);
    // Has to come before the loops, which use the mask's bounds to read the sprite.
    QCOMPARE(spritePixels.size(), maskPixels.size());
    int whiteCount = 0, blackCount = 0;
    for (int y = 0; y < maskPixels.height(); ++y) {
        for (int x = 0; x < maskPixels.width(); ++x) {
            const QRgb m = maskPixels.pixel(x, y);
            QVERIFY2(m == white || m == black, qPrintable(QStringLiteral("mask neither black nor white at %1,%2").arg(x).arg(y)));
            if (m == white) {
                ++whiteCount;
                QVERIFY2(spritePixels.pixel(x, y) == black,
                         qPrintable(QStringLiteral("sprite not black under white mask at %1,%2").arg(x).arg(y)));
            } else {
                ++blackCount;
            }
        }
    }
    // Without these counts a mask of a single colour, or a pair that failed to load, would pass.
    QVERIFY(whiteCount > 0);
    QVERIFY(blackCount > 0);
}

// The items are left out because they may enclose black pixels of their own;
// itemMaskCoversTheItemsWholeOutline has the rule for them.
void ImageSetTest::mushroomMaskIsBlackExactlyWhereTheSpriteHasColour_data()
{
    QTest::addColumn<QString>("sprite");
    QTest::addColumn<QString>("mask");
    for (const char *stage : {"Image4", "Image2", "Image5"}) {
        for (int view = 1; view <= 7; ++view) {
            const QString sprite = mushroomName(stage, view);
            QTest::newRow(qPrintable(sprite)) << sprite << mushroomName("Image1", view);
        }
    }
}

// Derives the mask from the sprite and demands an exact match, so a stray mask pixel fails in
// either direction.
void ImageSetTest::mushroomMaskIsBlackExactlyWhereTheSpriteHasColour()
{
    QFETCH(QString, sprite);
    QFETCH(QString, mask);
    const QImage spritePixels = pixels(sprite), maskPixels = pixels(mask);
    QCOMPARE(spritePixels.size(), maskPixels.size());
    for (int y = 0; y < spritePixels.height(); ++y) {
        for (int x = 0; x < spritePixels.width(); ++x) {
            const QRgb expected = hasColour(spritePixels.pixel(x, y)) ? black : white;
            QVERIFY2(maskPixels.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
}

void ImageSetTest::threeStagesOfAViewAreColouredAtTheSamePixels_data()
{
    QTest::addColumn<int>("view");
    for (int view = 1; view <= 7; ++view)
        QTest::newRow(qPrintable(QStringLiteral("view %1").arg(view))) << view;
}

// All three stages are painted with the one mask of their view, so their coloured areas have to
// coincide. Blue is the reference: if purple and pink each agree with it, they also agree with
// each other.
void ImageSetTest::threeStagesOfAViewAreColouredAtTheSamePixels()
{
    QFETCH(int, view);
    const QImage blue = pixels(mushroomName("Image4", view));
    const QImage purple = pixels(mushroomName("Image2", view));
    const QImage pink = pixels(mushroomName("Image5", view));
    int coloured = 0;
    for (int y = 0; y < blue.height(); ++y) {
        for (int x = 0; x < blue.width(); ++x) {
            const bool inBlue = hasColour(blue.pixel(x, y));
            QCOMPARE(hasColour(purple.pixel(x, y)), inBlue);
            QCOMPARE(hasColour(pink.pixel(x, y)), inBlue);
            coloured += inBlue ? 1 : 0;
        }
    }
    // Also fails when the pictures did not load, since the count then stays 0.
    QVERIFY2(coloured > 100, "the view draws hardly anything");
}

// The column holds the control's name, which the test uses to choose the colour rule; the hue
// stands in the row label.
void ImageSetTest::eachStageKeepsItsHue_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("stage 1 is blue") << QStringLiteral("Image4");
    QTest::newRow("stage 2 is purple") << QStringLiteral("Image2");
    QTest::newRow("stage 3 is pink, red equal to blue") << QStringLiteral("Image5");
}

void ImageSetTest::eachStageKeepsItsHue()
{
    QFETCH(QString, control);
    for (int view = 1; view <= 7; ++view) {
        const QImage image = pixels(mushroomName(qPrintable(control), view));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The ground has red, green and blue all 0 and would fail the strict comparisons
                // below.
                if (!hasColour(p))
                    continue;
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                // For example (40, 60, 200) passes as blue, (120, 40, 200) as purple and (220, 90,
                // 220) as pink. The strict comparisons also rule out any grey inside a mushroom.
                if (control == QLatin1String("Image4"))
                    QVERIFY(b > r && b > g);
                else if (control == QLatin1String("Image2"))
                    QVERIFY(b > r && r > g);
                else
                    QVERIFY(r == b && r > g);
            }
        }
    }
}

void ImageSetTest::itemMaskCoversTheItemsWholeOutline_data()
{
    QTest::addColumn<QString>("sprite");
    QTest::addColumn<QString>("mask");
    QTest::newRow("bomb") << QStringLiteral("Form1_Image6_3.bmp") << QStringLiteral("Form1_Image6_0.bmp");
    QTest::newRow("grey heart") << QStringLiteral("Form1_Image6_4.bmp") << QStringLiteral("Form1_Image6_1.bmp");
    QTest::newRow("red heart") << QStringLiteral("Form1_Image6_5.bmp") << QStringLiteral("Form1_Image6_2.bmp");
}

void ImageSetTest::itemMaskCoversTheItemsWholeOutline()
{
    QFETCH(QString, sprite);
    QFETCH(QString, mask);
    const QImage spritePixels = pixels(sprite), maskPixels = pixels(mask);
    QCOMPARE(spritePixels.size(), maskPixels.size());
    // Computed from the sprite alone; the mask is then held against it pixel by pixel.
    const std::vector<bool> outline = enclosedByItem(spritePixels);
    int inside = 0;
    for (int y = 0; y < spritePixels.height(); ++y) {
        for (int x = 0; x < spritePixels.width(); ++x) {
            const bool in = outline[std::size_t(y * spritePixels.width() + x)];
            inside += in ? 1 : 0;
            // Black enclosed by the item must be black in the mask too. That is the difference
            // from the mushrooms, where a black sprite pixel demands white.
            QVERIFY2(maskPixels.pixel(x, y) == (in ? black : white), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
    // A floor of 400 among the 49 x 55 = 2695 pixels, so an almost empty sprite with a matching
    // mask does not pass.
    QVERIFY2(inside > 400, "the item is hardly there");
}

void ImageSetTest::crosshairIsPureRedWhereverItIsNotTransparent()
{
    const QImage crosshair = pixels(QStringLiteral("Form1_Image9.ico"));
    int red = 0, clear = 0;
    for (int y = 0; y < crosshair.height(); ++y) {
        for (int x = 0; x < crosshair.width(); ++x) {
            const QRgb p = crosshair.pixel(x, y);
            // Tested before the colour, since the colour stored under a transparent pixel does not
            // matter.
            if (qAlpha(p) == 0) {
                ++clear;
                continue;
            }
            QCOMPARE(p, qRgba(255, 0, 0, 255));
            ++red;
        }
    }
    QVERIFY(red > 50);
    // The two counts add up to the 32 x 32 = 1024 pixels, so red can cover 511 at most.
    QVERIFY(clear > red);
}

// Checks the Form1 icon alone; identicalGroups ties the icons of Form2 and Form3 to the same
// bytes.
void ImageSetTest::formIconStandsOnATransparentGround()
{
    const QImage icon = pixels(QStringLiteral("Form1_Icon.ico"));
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            // An icon's one-bit AND mask can make a pixel either fully transparent or fully
            // opaque, so a value in between would mean another kind of icon.
            QVERIFY(alpha == 0 || alpha == 255);
            opaque += alpha == 255 ? 1 : 0;
        }
    }
    QCOMPARE(qAlpha(icon.pixel(0, 31)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
    QVERIFY(opaque > 300 && opaque < 32 * 32);
}

void ImageSetTest::comboPictureIsInShadesOfPureBlue()
{
    const QImage combo = pixels(QStringLiteral("Form1_Image10.bmp"));
    int lit = 0;
    for (int y = 0; y < combo.height(); ++y) {
        for (int x = 0; x < combo.width(); ++x) {
            const QRgb p = combo.pixel(x, y);
            // Black passes as the darkest shade, so the count of lit pixels is needed to show that
            // something is drawn.
            QCOMPARE(qRed(p), 0);
            QCOMPARE(qGreen(p), 0);
            lit += qBlue(p) > 0 ? 1 : 0;
        }
    }
    QVERIFY(lit > 150);
}

void ImageSetTest::titleLettersAreSolidBlueOnBlack()
{
    const QImage title = pixels(QStringLiteral("Form2_Image1.bmp"));
    int lettered = 0;
    for (int y = 0; y < title.height(); ++y) {
        for (int x = 0; x < title.width(); ++x) {
            const QRgb p = title.pixel(x, y);
            // Two exact colours are allowed, so letters with smoothed edges would fail. qRgb sets
            // alpha to 255, as the converted pixels have.
            QVERIFY(p == black || p == qRgb(0, 119, 176));
            lettered += p == black ? 0 : 1;
        }
    }
    QVERIFY(lettered > 1000);
}

void ImageSetTest::resultBackgroundIsAFaintGreySketch()
{
    // Read in its own format; pixel() looks up the palette, so no conversion is needed.
    const QImage background(resourcePath(QStringLiteral("Form3_Image1.bmp")));
    int drawn = 0, brightest = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            // qGray weighs the channels, but the weights add up to one, so a pure grey gives its
            // own level: (55, 55, 55) gives 55.
            const int grey = qGray(background.pixel(x, y));
            brightest = std::max(brightest, grey);
            drawn += grey > 0 ? 1 : 0;
        }
    }
    QVERIFY2(brightest <= 55, qPrintable(QStringLiteral("brightest grey %1").arg(brightest)));
    // An empty or unloaded picture would satisfy the upper limit above; this count rejects it.
    QVERIFY(drawn > 1000);
    QCOMPARE(qGray(background.pixel(background.width() - 1, background.height() - 1)), 0);
}

void ImageSetTest::figureFramesStayInsideThePartTheGameShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("resting") << QStringLiteral("Form1_Image7_0.bmp");
    QTest::newRow("first lit") << QStringLiteral("Form1_Image7_1.bmp");
    QTest::newRow("second lit") << QStringLiteral("Form1_Image7_4.bmp");
}

// The figure's box shows only the frame's top-left 153 x 237 pixels.
void ImageSetTest::figureFramesStayInsideThePartTheGameShows()
{
    QFETCH(QString, name);
    const QImage frame = pixels(name);
    // Covers x from 0 to 152 and y from 0 to 236. In a 203 x 260 frame that leaves 50 columns on
    // the right and 23 rows at the bottom, which must stay black.
    const QRect shown(0, 0, 153, 237);
    int drawnInside = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool drawn = hasColour(frame.pixel(x, y));
            if (shown.contains(x, y))
                drawnInside += drawn ? 1 : 0;
            else
                QVERIFY2(!drawn, qPrintable(QStringLiteral("drawn outside the shown part at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(drawnInside > 1000);
}

// Pairs the first file of a group with each later one. The icon group gives two rows, which is
// enough, since two files equal to the first are equal to each other.
void ImageSetTest::identicalPicturesAreIdenticalToTheByte_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (const std::vector<QString> &group : identicalGroups)
        for (std::size_t i = 1; i < group.size(); ++i)
            QTest::newRow(qPrintable(group[0] + " and " + group[i])) << group[0] << group[i];
}

void ImageSetTest::identicalPicturesAreIdenticalToTheByte()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QByteArray a = fileBytes(first);
    // Two files that could not be read would both be empty and compare as equal.
    QVERIFY(!a.isEmpty());
    QCOMPARE(fileBytes(second), a);
}

void ImageSetTest::picturesThatMustDifferDifferInTheirPixels_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the sphere and its shifted checkerboard") << QStringLiteral("Form1_Image3_0.bmp") << QStringLiteral("Form1_Image3_1.bmp");
    QTest::newRow("the masks of the two hearts") << QStringLiteral("Form1_Image6_1.bmp") << QStringLiteral("Form1_Image6_2.bmp");
    QTest::newRow("the two strike flashes") << QStringLiteral("Form1_Image7_2.bmp") << QStringLiteral("Form1_Image7_3.bmp");
    QTest::newRow("the resting and the lit figure") << QStringLiteral("Form1_Image7_0.bmp") << QStringLiteral("Form1_Image7_1.bmp");
}

void ImageSetTest::picturesThatMustDifferDifferInTheirPixels()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QImage a = pixels(first), b = pixels(second);
    QVERIFY(!a.isNull() && !b.isNull());
    // Images of different sizes are unequal anyway, so equal sizes are required first to make the
    // next check one of pixels.
    QCOMPARE(a.size(), b.size());
    // Compares decoded pixels, so files that differ in their headers alone do not count as
    // different pictures.
    QVERIFY(a != b);
}

void ImageSetTest::noOtherTwoFilesAreTheSame()
{
    // True when one group holds both names; being listed in two different groups does not exempt a
    // pair.
    auto sameGroup = [](const QString &a, const QString &b) {
        for (const std::vector<QString> &group : identicalGroups)
            if (std::find(group.begin(), group.end(), a) != group.end() && std::find(group.begin(), group.end(), b) != group.end())
                return true;
        return false;
    };
    for (std::size_t i = 0; i < expectedPictures.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a file with itself. 48 files make 48 *
        // 47 / 2 = 1128 pairs, of which the groups exempt 1 + 3 = 4.
        for (std::size_t j = i + 1; j < expectedPictures.size(); ++j) {
            const QString a = QString::fromLatin1(expectedPictures[i].name), b = QString::fromLatin1(expectedPictures[j].name);
            if (sameGroup(a, b))
                continue;
            QVERIFY2(fileBytes(a) != fileBytes(b), qPrintable(a + " and " + b + " are the same file"));
        }
    }
}

// Decoding a QImage needs no window system, so a main without the GUI application is enough.
QTEST_GUILESS_MAIN(ImageSetTest)

#include "image_set_test.moc"
