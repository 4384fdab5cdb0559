// The paint operation on real pixels: AND and exclusive or, mirroring by
// negative sizes, squeezing, clipping, and positions in twips.
#include "runtime/image.h"
#include "runtime/program.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "support/test_form.h"

#include <QTest>

using namespace runtime;
using testing_support::MadePictures;
using testing_support::TestForm;

namespace {

// White has every bit set, so ANDing it leaves a target unchanged. Black has only its alpha byte
// set: ANDing it clears the colour, XORing it leaves the colour alone.
constexpr std::uint32_t black = 0xFF000000u;
constexpr std::uint32_t white = 0xFFFFFFFFu;

// A background in which every pixel differs from its neighbours.
Image patterned(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 101) * 0x010305));
    return image;
}

// Columns numbered into the red channel, rows into green: every pixel says where it came from.
Image numbered(int width, int height)
{
    // Numbering starts at 1 so that black, an unpainted pixel, reads back as -1. A channel holds
    // up to 255, so a column or row past 254 would spill into the next byte; the widest image here
    // has 74 columns.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((x + 1) << 16 | (y + 1) << 8));
    return image;
}

int sourceColumn(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF) - 1; }
int sourceRow(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF) - 1; }

// Pixels whose every bit, the alpha byte's included, differs from pixel to pixel.
Image scrambled(int width, int height, std::uint32_t seed)
{
    // The multiplier is odd, so multiplying modulo 2^32 maps different inputs to different pixels.
    // Seeds 7 and 1000 below give the ranges 7..46 and 1000..1167, which do not meet, so no source
    // pixel equals a background pixel.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (static_cast<std::uint32_t>(y * width + x) + seed) * 0x9E3779B9u);
    return image;
}

// What one pixel becomes, by the raster operation's own rule.
std::uint32_t combined(RasterOp op, std::uint32_t source, std::uint32_t target)
{
    // The reference that paint is held against. XOR of two opaque pixels cancels the alpha, 0xFF ^
    // 0xFF = 0, and the OR with black puts it back; the same OR turns a source of any alpha
    // opaque.
    switch (op) {
    case RasterOp::Copy:
        return source | black;
    case RasterOp::And:
        return (source & target) | black;
    case RasterOp::Xor:
        return (source ^ target) | black;
    }
    return 0;
}

}  // namespace

// The tests paint onto small local images and compare pixels with values worked out beside them,
// so no slot depends on another. The first rectangle given to paint is the target, the second the
// part of the source, each as x, y, width, height. Only the last test goes through a form and
// twips.
class RasterTest : public QObject {
    Q_OBJECT

private slots:
    // ANDing the mask first punches a black hole in the shape of the sprite, and XORing the sprite
    // then fills it, since c ^ 0 = c. In the other order the black mask would wipe out the sprite
    // just drawn.
    void maskThenSpriteLeavesTheBackgroundWhereTheMaskIsWhite()
    {
        // A 5 x 4 sprite: a plus sign of colours on black, its mask black on white.
        Image sprite(5, 4, black);
        Image mask(5, 4, white);
        const std::array<std::pair<int, int>, 6> shape{{{2, 0}, {1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}}};
        for (const auto& [x, y] : shape) {
            sprite.setPixel(x, y, 0xFF00C040u + static_cast<std::uint32_t>(x * 16 + y));
            mask.setPixel(x, y, black);
        }
        const Image background = patterned(12, 10);
        Image surface = background;
        paint(surface, {3, 2, 5, 4}, mask, {0, 0, 5, 4}, RasterOp::And);
        paint(surface, {3, 2, 5, 4}, sprite, {0, 0, 5, 4}, RasterOp::Xor);

        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                const bool inSprite = x >= 3 && x < 8 && y >= 2 && y < 6;
                const bool inShape = inSprite && mask.pixel(x - 3, y - 2) == black;
                const std::uint32_t expected = inShape ? sprite.pixel(x - 3, y - 2) : background.pixel(x, y);
                QCOMPARE(surface.pixel(x, y), expected);
            }
        }
    }

    void greyMaskBitsMixWithTheBackground()
    {
        Image surface(1, 1, 0xFF336699u);
        paint(surface, {0, 0, 1, 1}, Image(1, 1, 0xFF0F0F0Fu), {0, 0, 1, 1}, RasterOp::And);
        QCOMPARE(surface.pixel(0, 0), 0xFF030609u);
        paint(surface, {0, 0, 1, 1}, Image(1, 1, 0xFF101010u), {0, 0, 1, 1}, RasterOp::Xor);
        QCOMPARE(surface.pixel(0, 0), 0xFF131619u);
    }

    void copyReplacesAndKeepsTheSurfaceOpaque()
    {
        Image surface = patterned(4, 4);
        // With alpha 0 a blending copy would let the background show; what is expected is plain
        // red with its alpha set to FF.
        Image transparentRed(2, 2, 0x00FF0000u);
        paint(surface, {1, 1, 2, 2}, transparentRed, {0, 0, 2, 2}, RasterOp::Copy);
        QCOMPARE(surface.pixel(1, 1), 0xFFFF0000u);
        QCOMPARE(surface.pixel(2, 2), 0xFFFF0000u);
        QCOMPARE(surface.pixel(0, 0), patterned(4, 4).pixel(0, 0));
    }

    void negativeSizesMirrorAndExtendLeftAndUp_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("upright") << 6 << 4;
        QTest::newRow("mirrored left-right") << -6 << 4;
        QTest::newRow("upside down") << 6 << -4;
        QTest::newRow("both") << -6 << -4;
    }

    void negativeSizesMirrorAndExtendLeftAndUp()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const Image source = numbered(6, 4);
        Image surface(20, 20, black);
        // The anchor stays at (10, 10) in all four rows. With width -6 the image covers x 4 to 9,
        // and source column 0 lands at x 9, next to the anchor.
        paint(surface, {10, 10, width, height}, source, {0, 0, 6, 4}, RasterOp::Copy);

        const int left = width < 0 ? 10 + width : 10;
        const int top = height < 0 ? 10 + height : 10;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= left && x < left + 6 && y >= top && y < top + 4;
                if (!inside) {
                    QCOMPARE(surface.pixel(x, y), black);
                    continue;
                }
                const int column = width < 0 ? 5 - (x - left) : x - left;
                const int row = height < 0 ? 3 - (y - top) : y - top;
                QCOMPARE(sourceColumn(surface.pixel(x, y)), column);
                QCOMPARE(sourceRow(surface.pixel(x, y)), row);
            }
        }
    }

    void everyRowLengthCombinesEachPixelAndNoMore_data()
    {
        QTest::addColumn<RasterOp>("op");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("copy") << RasterOp::Copy << false;
        QTest::newRow("and") << RasterOp::And << false;
        QTest::newRow("exclusive or") << RasterOp::Xor << false;
        QTest::newRow("copy, mirrored") << RasterOp::Copy << true;
        QTest::newRow("and, mirrored") << RasterOp::And << true;
        QTest::newRow("exclusive or, mirrored") << RasterOp::Xor << true;
    }

    // Rows of 1 to 40 pixels from each start in a 32-byte line: every length of
    // a vector loop's tail, and every offset of its stores, at either width.
    void everyRowLengthCombinesEachPixelAndNoMore()
    {
        QFETCH(RasterOp, op);
        QFETCH(bool, mirrored);
        const Image source = scrambled(40, 1, 7);
        // Only the middle of three rows is painted, and the furthest run ends at x 46 of 55, so
        // untouched pixels around it reveal a stray store. Their varied alpha would betray even
        // one that merely forced them opaque.
        const Image background = scrambled(56, 3, 1000);
        for (int length = 1; length <= 40; ++length) {
            for (int start = 0; start < 8; ++start) {
                Image surface = background;
                // A negative width extends left from its x, so the mirrored run is anchored one
                // past its right end: start 2, length 3 gives x 5, width -3, and both forms cover
                // x 2 to 4.
                const PixelRect to = mirrored ? PixelRect{start + length, 1, -length, 1}
                                              : PixelRect{start, 1, length, 1};
                paint(surface, to, source, {0, 0, length, 1}, op);
                for (int y = 0; y < 3; ++y) {
                    for (int x = 0; x < 56; ++x) {
                        const int column = mirrored ? start + length - 1 - x : x - start;
                        const bool inside = y == 1 && column >= 0 && column < length;
                        const std::uint32_t expected =
                            inside ? combined(op, source.pixel(column, 0), background.pixel(x, y))
                                   : background.pixel(x, y);
                        QVERIFY2(surface.pixel(x, y) == expected,
                                 qPrintable(QString("%1 pixels from x %2: pixel (%3, %4)")
                                                .arg(length).arg(start).arg(x).arg(y)));
                    }
                }
            }
        }
    }

    void sourceRectangleTakesOnlyItsPart()
    {
        const Image source = numbered(6, 4);
        Image surface(4, 2, black);
        paint(surface, {0, 0, 3, 2}, source, {2, 1, 3, 2}, RasterOp::Copy);
        QCOMPARE(sourceColumn(surface.pixel(0, 0)), 2);
        QCOMPARE(sourceRow(surface.pixel(0, 0)), 1);
        QCOMPARE(sourceColumn(surface.pixel(2, 1)), 4);
        QCOMPARE(sourceRow(surface.pixel(2, 1)), 2);
        QCOMPARE(surface.pixel(3, 0), black);
    }

    void otherSizesScaleByNearestNeighbour()
    {
        const Image source = numbered(2, 1);
        Image surface(4, 1, black);
        // The expected columns are those under the target pixels' centres: (x + 0.5) * 2 / 4 gives
        // 0.25, 0.75, 1.25, 1.75, cut to 0, 0, 1, 1.
        paint(surface, {0, 0, 4, 1}, source, {0, 0, 2, 1}, RasterOp::Copy);
        const std::array expected{0, 0, 1, 1};
        for (int x = 0; x < 4; ++x)
            QCOMPARE(sourceColumn(surface.pixel(x, 0)), expected[static_cast<std::size_t>(x)]);

        // Squeezing drops columns evenly and keeps both ends' neighbourhoods.
        Image squeezed(37, 1, black);
        // The same rule from 74 to 37: (x + 0.5) * 2 = 2x + 1, so x 0 shows column 1 and x 36
        // shows 73, the last.
        paint(squeezed, {0, 0, 37, 1}, numbered(74, 1), {0, 0, 74, 1}, RasterOp::Copy);
        for (int x = 0; x < 37; ++x)
            QCOMPARE(sourceColumn(squeezed.pixel(x, 0)), 2 * x + 1);
    }

    void paintsOutsideTheSurfaceAreClipped()
    {
        const Image source = numbered(6, 4);
        Image surface(5, 5, black);
        // The first 3 columns and 2 rows fall off the surface, so (0, 0) shows source (3, 2). What
        // remains is 3 x 2 pixels, and (3, 0) keeps its black.
        paint(surface, {-3, -2, 6, 4}, source, {0, 0, 6, 4}, RasterOp::Copy);
        QCOMPARE(sourceColumn(surface.pixel(0, 0)), 3);
        QCOMPARE(sourceRow(surface.pixel(0, 0)), 2);
        QCOMPARE(surface.pixel(3, 0), black);
        // Next come a mirrored target reaching to x -2, one wholly outside, a source part running
        // far past its image, an empty source and a zero width. The calls must return and leave
        // the surface's size as it was.
        paint(surface, {4, 4, -6, -4}, source, {0, 0, 6, 4}, RasterOp::Copy);
        paint(surface, {100, 100, 6, 4}, source, {0, 0, 6, 4}, RasterOp::Copy);
        paint(surface, {0, 0, 6, 4}, source, {5, 3, 40, 40}, RasterOp::Copy);
        paint(surface, {0, 0, 6, 4}, Image(), {0, 0, 6, 4}, RasterOp::Copy);
        paint(surface, {0, 0, 0, 4}, source, {0, 0, 6, 4}, RasterOp::Copy);
        QCOMPARE(surface.width(), 5);
    }

    // In twips: a mirrored 1005-twip sprite at x 1360 spans 355 to 1360, that is
    // pixels 24 to 90, and the surface's own back colour is what Clear leaves.
    void surfacePaintsAtTwipPositions()
    {
        testing_support::TestProgram test;
        test.pictures.images["sprite"] = numbered(67, 60);
        Program& program = test.program;
        TestForm& form = program.add<TestForm>();
        form.show();
        PictureBox& surface = form.pictureBox("Surface");
        QCOMPARE(surface.image().width(), 100);
        QCOMPARE(surface.image().height(), 80);
        QCOMPARE(surface.image().pixel(50, 40), 0xFF800000u);  // &H00000080& is dark red

        const PicturePtr sprite = program.pictures().load("sprite");
        // A pixel is 15 twips, so 1005 x 900 is the sprite's own 67 x 60: mirrored, not scaled.
        // From y 300 it covers rows 20 to 79, of which row 30 is read. The anchored edge at x 90
        // shows column 0, and x 24 shows column 66.
        surface.paintPicture(*sprite, 1360, 300, {.width = -1005, .height = 900});
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t pixel = surface.image().pixel(x, 30);
            if (x < 24 || x > 90)
                QCOMPARE(pixel, 0xFF800000u);
            else
                QCOMPARE(sourceColumn(pixel), 90 - x);
        }
        surface.clear();
        QCOMPARE(surface.image().pixel(50, 30), 0xFF800000u);
        surface.paintPicture(*sprite, 0, 0);  // natural size
        QCOMPARE(sourceColumn(surface.image().pixel(66, 59)), 66);
        QCOMPARE(sourceRow(surface.image().pixel(66, 59)), 59);
        QCOMPARE(surface.image().pixel(67, 59), 0xFF800000u);
    }
};

// Creates a core application without a GUI, which is enough because the tests read their pixels
// from Image, not from a widget.
QTEST_GUILESS_MAIN(RasterTest)
#include "raster_test.moc"
