// The sphere renderer on real pixels: the sphere alone, every code at every
// visible place with its mirroring, the painting order, and a view rebuilt in
// full at every call.
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/program.h"
#include "support/harness.h"
#include "support/windowed_harness.h"
#include "view/drower.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Image;
using view::CellArray;

namespace {

constexpr std::uint32_t black = 0xFF000000u;
// The same bits as black, used as the alpha to OR into a pixel rather than as a colour.
constexpr std::uint32_t opaque = 0xFF000000u;

// The nearest pixel edge of a position in twips, 15 twips to the pixel.
int pixelOf(int twips)
{
    // Rounds to the nearest edge in whole numbers, for positions from 0 up: 355 gives 725 / 30 =
    // 24, and 1360 gives 2735 / 30 = 91. It does not call the runtime's own conversion, so an
    // error there cannot shift the expected pixels along with the painted ones.
    return (2 * twips + 15) / 30;
}

// A visible place as the player sees it: the span its mushroom covers, which
// way it is mirrored, and where an item there stands (upright, 735 x 825).
struct VisiblePlace {
    const char* name;
    int place;
    // Which of the mushroom pictures, 1 to 7, is used here. Places that mirror each other share
    // one: 1 and 5 both take view 3, and place 1 flips it left to right.
    int view;
    // The four edges are in twips; right and bottom are the first positions outside the span.
    int left;
    int right;
    int top;
    int bottom;
    bool mirroredLeftRight;
    bool upsideDown;
    // Items are not mirrored and have a corner of their own: at place 1 it is x 360 against the
    // mushroom's 355, though both round to pixel 24.
    int itemX;
    int itemY;
};

// In painting order, back to front.
constexpr std::array<VisiblePlace, 17> visiblePlaces{{
    {"place 22, outer ring top", 22, 6, 1800, 2805, 600, 1500, false, false, 1800, 600},
    {"place 25, inner ring top", 25, 5, 1800, 2805, 1280, 2180, false, false, 1800, 1280},
    {"place 3, centre", 3, 7, 1800, 2805, 1920, 2820, false, false, 1800, 1920},
    {"place 7, inner ring bottom", 7, 5, 1800, 2805, 2440, 3340, false, true, 1800, 2440},
    {"place 10, outer ring bottom", 10, 6, 1800, 2805, 3360, 4260, false, true, 1800, 3360},
    {"place 1, outer ring left", 1, 3, 355, 1360, 1920, 2820, true, false, 360, 1920},
    {"place 2, inner ring left", 2, 1, 1160, 2165, 1920, 2820, true, false, 1160, 1920},
    {"place 4, inner ring right", 4, 1, 2440, 3445, 1920, 2820, false, false, 2440, 1920},
    {"place 5, under the crosshair", 5, 3, 3240, 4245, 1920, 2820, false, false, 3240, 1920},
    {"place 21, outer ring top left", 21, 4, 840, 1845, 960, 1860, true, false, 840, 960},
    {"place 23, outer ring top right", 23, 4, 2760, 3765, 960, 1860, false, false, 2760, 960},
    {"place 9, outer ring bottom left", 9, 4, 840, 1845, 2880, 3780, true, true, 840, 2880},
    {"place 11, outer ring bottom right", 11, 4, 2760, 3765, 2880, 3780, false, true, 2760, 2880},
    {"place 0, inner ring top right", 0, 2, 2520, 3525, 1200, 2100, false, false, 2520, 1200},
    {"place 8, inner ring bottom right", 8, 2, 2520, 3525, 2640, 3540, false, true, 2520, 2640},
    {"place 6, inner ring bottom left", 6, 2, 1080, 2085, 2640, 3540, true, true, 1080, 2640},
    {"place 24, inner ring top left", 24, 2, 1080, 2085, 1200, 2100, true, false, 1080, 1200},
}};

// Ends the test run for a place without a row, such as 12 to 20, since there is no geometry to
// fall back on.
const VisiblePlace& visiblePlace(int place)
{
    for (const VisiblePlace& row : visiblePlaces) {
        if (row.place == place)
            return row;
    }
    qFatal("%d is not a visible place", place);
}

// The pictures each code paints: mushrooms by the place's view, items by a fixed index.
struct CodePictures {
    std::int16_t code;
    const char* mask;     // a holder; mushrooms append _<view>
    const char* picture;
    bool mushroom;
};

// compositePlace finds a row by position, as code - 1, so the rows must stay in the order of the
// codes 1 to 6. For items the sprite's index is the mask's plus 3. The hearts cross over: the red
// one, code 5, uses 2 and 5, while the grey one, code 6, uses 1 and 4.
constexpr std::array<CodePictures, 6> codePictures{{
    {view::CellStage1, "Form1_Image1", "Form1_Image4", true},
    {view::CellStage2, "Form1_Image1", "Form1_Image2", true},
    {view::CellStage3, "Form1_Image1", "Form1_Image5", true},
    {view::CellBomb, "Form1_Image6_0", "Form1_Image6_3", false},
    {view::CellHeart, "Form1_Image6_2", "Form1_Image6_5", false},
    {view::CellGreyHeart, "Form1_Image6_1", "Form1_Image6_4", false},
}};

// Its left and top count from the surface, its container. At pixels 248 to 280 across and 144 to
// 176 down it lies within the mushroom span of place 5, which runs from 216 to 283 and from 128 to
// 188.
constexpr ControlDescription crosshairOnTheSurface()
{
    ControlDescription crosshair{};
    crosshair.kind = ControlKind::ImageBox;
    crosshair.name = "Image9";
    crosshair.container = "Picture1";
    crosshair.left = 3720;
    crosshair.top = 2160;
    crosshair.width = 480;
    crosshair.height = 480;
    crosshair.picture = "Form1_Image9";
    return crosshair;
}

constexpr ControlDescription drawingSurface()
{
    ControlDescription surface{};
    surface.kind = ControlKind::PictureBox;
    surface.name = "Picture1";
    surface.left = 360;
    surface.top = 240;
    // 6975 x 5055 twips make 465 x 337 pixels, the size that the tests use for the whole surface
    // image; change them together.
    surface.width = 6975;
    surface.height = 5055;
    surface.backColour = 0x00000000;
    surface.tabIndex = 0;
    return surface;
}

constexpr std::array surfaceControls{crosshairOnTheSurface(), drawingSurface()};

constexpr runtime::FormDescription surfaceFormDescription()
{
    runtime::FormDescription form{};
    form.name = "SurfaceForm";
    form.caption = "描画";
    form.width = 9420;
    form.height = 5580;
    form.controls = surfaceControls;
    return form;
}

constexpr runtime::FormDescription surfaceForm = surfaceFormDescription();

std::string numbered(const char* holder, int index)
{
    return std::string(holder) + "_" + std::to_string(index);
}

// Fills the set by picture name, such as Form1_Image1_3 for the mask of view 3. Views count from
// 1, so slot 0 of each mushroom array keeps no picture. The six items hold their masks at 0 to 2
// and their sprites at 3 to 5.
view::SpriteSet spritesFrom(runtime::PictureSource& pictures)
{
    view::SpriteSet sprites;
    sprites.sphere = pictures.load("Form1_Image3_0");
    for (int view = 1; view <= 7; ++view) {
        const auto index = static_cast<std::size_t>(view);
        sprites.masks[index] = pictures.load(numbered("Form1_Image1", view));
        sprites.stage1[index] = pictures.load(numbered("Form1_Image4", view));
        sprites.stage2[index] = pictures.load(numbered("Form1_Image2", view));
        sprites.stage3[index] = pictures.load(numbered("Form1_Image5", view));
    }
    for (int index = 0; index < 6; ++index)
        sprites.items[static_cast<std::size_t>(index)] = pictures.load(numbered("Form1_Image6", index));
    return sprites;
}

// The first pixel at which two images differ, or nothing.
QString firstDifference(const Image& actual, const Image& expected)
{
    // Sizes are compared first, so that the loops below cannot read outside the smaller image.
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return QString("size %1 x %2, expected %3 x %4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QChar('0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar('0'));
        }
    }
    // An empty string means that the images are equal; the tests rely on this in both directions,
    // to demand equality and to demand a difference.
    return {};
}

// A macro rather than a function, because QVERIFY2 leaves the function that it stands in: this way
// a mismatch ends the test itself. Each argument is evaluated once, so a repaint passed in happens
// a single time.
#define COMPARE_IMAGES(actual, expected)                          \
    do {                                                          \
        const QString difference = firstDifference(actual, expected); \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));   \
    } while (false)

// A box of pixels on the surface, read from the pictures mirrored as asked.
struct PixelBox {
    int left;
    int top;
    int width;
    int height;
    bool mirroredLeftRight;
    bool upsideDown;
};

PixelBox mushroomBox(const VisiblePlace& row)
{
    // Each edge is rounded on its own and the size is the distance between them: place 2 runs from
    // 1160 to 2165 twips, pixels 77 to 144, and so is 67 wide.
    return {pixelOf(row.left), pixelOf(row.top), pixelOf(row.right) - pixelOf(row.left),
            pixelOf(row.bottom) - pixelOf(row.top), row.mirroredLeftRight, row.upsideDown};
}

PixelBox itemBox(const VisiblePlace& row)
{
    // 735 x 825 twips are 49 x 55 pixels wherever the item stands, and both mirror flags stay
    // false, even at places where a mushroom is flipped.
    return {pixelOf(row.itemX), pixelOf(row.itemY), pixelOf(row.itemX + 735) - pixelOf(row.itemX),
            pixelOf(row.itemY + 825) - pixelOf(row.itemY), false, false};
}

// The reference: background AND mask, then exclusive or with the sprite.
void composite(Image& surface, const Image& mask, const Image& sprite, PixelBox box)
{
    // A white mask pixel keeps the background, and a black sprite pixel then leaves it as it is. A
    // black mask pixel clears the colour, so the sprite's own colour comes through the exclusive
    // or.
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // Mirroring reads the source from the far end: in a box 67 wide, x 0 takes source
            // column 66.
            const int sourceX = box.mirroredLeftRight ? box.width - 1 - x : x;
            const int sourceY = box.upsideDown ? box.height - 1 - y : y;
            const std::uint32_t under = surface.pixel(box.left + x, box.top + y);
            // Two opaque alphas cancel in the exclusive or: FF000000 ^ FF2040C0 is 002040C0. The
            // OR puts the alpha back and gives FF2040C0.
            surface.setPixel(box.left + x, box.top + y,
                             ((under & mask.pixel(sourceX, sourceY)) ^ sprite.pixel(sourceX, sourceY))
                                 | opaque);
        }
    }
}

// A surface form with the real image set and no window.
struct Scene {
    // Members are built in this order, and it matters: the form and the sprites are both obtained
    // from the harness.
    testing_support::Harness harness;
    runtime::Form& form = harness.program().add<runtime::Form>(surfaceForm);
    view::SpriteSet sprites = spritesFrom(harness.program().pictures());

    Scene() { form.show(); }

    runtime::PictureBox& surface() const { return form.pictureBox("Picture1"); }

    // A single call paints the whole view, and nothing of it is kept for the next one. The result
    // is a reference, so a test that wants to compare an earlier painting with a later one must
    // store its own copy.
    const Image& repaint(const CellArray& cells) const
    {
        view::Drower(surface(), cells, sprites);
        return surface().image();
    }

    // The surface as the reference draws it: black, the sphere copied at
    // (1200, 1320), then each place holding a sprite code, in the order given.
    Image expected(const CellArray& cells, const std::vector<int>& order)
    {
        Image image(465, 337, black);
        const Image& sphere = sprites.sphere->image();
        for (int y = 0; y < sphere.height(); ++y) {
            for (int x = 0; x < sphere.width(); ++x)
                image.setPixel(pixelOf(1200) + x, pixelOf(1320) + y, sphere.pixel(x, y) | opaque);
        }
        // The order decides which sprite covers which where spans overlap. A place listed here
        // must be a visible one, but its cell may be empty, as compositePlace skips codes without
        // a picture.
        for (const int place : order)
            compositePlace(image, visiblePlace(place), cells[place]);
        return image;
    }

    // Loads its pictures by name through codePictures instead of taking them from the sprite set,
    // so a picture in the wrong slot of the set shows up as a difference. The size checks sit here
    // because QCOMPARE returns without a value, which the Image-returning caller could not do; a
    // failed check leaves this helper alone, and the test goes on but is marked as failed.
    void compositePlace(Image& image, const VisiblePlace& row, std::int16_t code)
    {
        if (code < 1 || code > 6)
            return;
        const CodePictures& pictures = codePictures[static_cast<std::size_t>(code - 1)];
        runtime::PictureSource& source = harness.program().pictures();
        const runtime::PicturePtr mask =
            source.load(pictures.mushroom ? numbered(pictures.mask, row.view) : pictures.mask);
        const runtime::PicturePtr sprite =
            source.load(pictures.mushroom ? numbered(pictures.picture, row.view) : pictures.picture);
        const PixelBox box = pictures.mushroom ? mushroomBox(row) : itemBox(row);
        QCOMPARE(box.width, sprite->width());  // never stretched, only mirrored
        QCOMPARE(box.height, sprite->height());
        composite(image, mask->image(), sprite->image(), box);
    }
};

// Takes the order from the rows of visiblePlaces, so moving a row there changes what the tests
// expect to lie in front.
std::vector<int> paintingOrder()
{
    std::vector<int> order;
    for (const VisiblePlace& row : visiblePlaces)
        order.push_back(row.place);
    return order;
}

// A sprite set of plain blocks: every mask black, every picture one colour
// with a marker pixel in its top-left corner, so that spans and mirroring
// read straight off the surface.
constexpr std::uint32_t blockColour = 0xFF2040C0u;
// Differs from both the block colour and black, so one pixel tells which corner of the picture
// landed where.
constexpr std::uint32_t markerColour = 0xFFFFFF00u;

runtime::PicturePtr madePicture(int width, int height, std::uint32_t fill, bool marked)
{
    Image image(width, height, fill);
    if (marked)
        image.setPixel(0, 0, markerColour);
    return std::make_shared<runtime::Picture>(std::move(image), runtime::PictureKind::Bitmap);
}

// The sizes match the spans, 67 x 60 for mushrooms and 49 x 55 for items, so that nothing is
// scaled. With black masks the exclusive or yields the exact sprite colour, and the black sphere
// vanishes against the black surface, leaving the block as the one thing to see. The three stages
// share one picture, because only position and mirroring are read here.
view::SpriteSet blockSprites()
{
    view::SpriteSet sprites;
    sprites.sphere = madePicture(144, 145, black, false);
    for (std::size_t view = 1; view <= 7; ++view) {
        sprites.masks[view] = madePicture(67, 60, black, false);
        sprites.stage1[view] = madePicture(67, 60, blockColour, true);
        sprites.stage2[view] = sprites.stage1[view];
        sprites.stage3[view] = sprites.stage1[view];
    }
    for (std::size_t index = 0; index < 3; ++index) {
        sprites.items[index] = madePicture(49, 55, black, false);
        sprites.items[index + 3] = madePicture(49, 55, blockColour, true);
    }
    return sprites;
}

}  // namespace

class DrowerTest : public QObject {
    Q_OBJECT

private slots:
    void anEmptySphereIsTheSphereAloneOnBlack()
    {
        Scene scene;
        const CellArray empty;
        const Image expected = scene.expected(empty, {});
        QCOMPARE(expected.pixel(0, 0), black);
        // (152, 160) is about the middle of the sphere, which starts at pixel (80, 88). Without
        // this check, a sphere picture that is all black would let the comparison pass with
        // nothing drawn.
        QVERIFY(expected.pixel(80 + 72, 88 + 72) != black);  // the sphere is there to see
        COMPARE_IMAGES(scene.repaint(empty), expected);
    }

    void everyCodeLandsAtItsPlaceWithItsMirroring_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("code");
        const std::array<const char*, 6> names{"stage 1", "stage 2", "stage 3", "bomb",
                                               "red heart", "grey heart"};
        // 17 places with 6 codes each make 102 rows, every one with a single filled cell.
        for (const VisiblePlace& row : visiblePlaces) {
            for (int code = 1; code <= 6; ++code) {
                QTest::addRow("%s, %s", row.name, names[static_cast<std::size_t>(code - 1)])
                    << row.place << code;
            }
        }
    }

    // The whole surface is compared, so the background around every
    // silhouette is checked to be untouched as well.
    void everyCodeLandsAtItsPlaceWithItsMirroring()
    {
        QFETCH(int, place);
        QFETCH(int, code);
        Scene scene;
        CellArray cells;
        cells[place] = static_cast<std::int16_t>(code);
        const Image expected = scene.expected(cells, {place});
        // The sprite must change the reference picture in the first place; otherwise a renderer
        // that skipped this code would pass as well.
        QVERIFY(firstDifference(expected, scene.expected(CellArray{}, {})) != QString());
        COMPARE_IMAGES(scene.repaint(cells), expected);
    }

    void spansAndMirroringReadOffTheSurface_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("code");
        QTest::addColumn<QRect>("span");  // in twips
        QTest::addColumn<QPoint>("marker");  // where the picture's top-left pixel lands, in twips
        // The span becomes pixels 24 to 91 across, and the flipped picture puts its top-left pixel
        // in the last column, 90, of the top row, 128.
        QTest::newRow("place 1 mushroom, mirrored left-right")
            << 1 << 1 << QRect(QPoint(355, 1920), QPoint(1360, 2820)) << QPoint(1360, 1920);
        QTest::newRow("place 1 item, upright from x 360")
            << 1 << 4 << QRect(QPoint(360, 1920), QPoint(1095, 2745)) << QPoint(360, 1920);
        // Upside down, the marker falls in the bottom row: the span runs from pixel 163 to 223
        // down, so the marker is at y 222.
        QTest::newRow("place 7 mushroom, upside down")
            << 7 << 2 << QRect(QPoint(1800, 2440), QPoint(2805, 3340)) << QPoint(1800, 3340);
        QTest::newRow("place 7 item, upright from y 2440")
            << 7 << 5 << QRect(QPoint(1800, 2440), QPoint(2535, 3265)) << QPoint(1800, 2440);
        // Flipped on both axes, the marker ends up in the opposite corner, while the bomb in the
        // next row keeps its marker at the top left of the same place.
        QTest::newRow("place 9 mushroom, mirrored both ways")
            << 9 << 3 << QRect(QPoint(840, 2880), QPoint(1845, 3780)) << QPoint(1845, 3780);
        QTest::newRow("place 9 bomb, upright at (840, 2880)")
            << 9 << 4 << QRect(QPoint(840, 2880), QPoint(1575, 3705)) << QPoint(840, 2880);
        QTest::newRow("place 5 mushroom, as drawn")
            << 5 << 1 << QRect(QPoint(3240, 1920), QPoint(4245, 2820)) << QPoint(3240, 1920);
    }

    // QRect's right and bottom are the far edges here: the span runs from
    // topLeft() to bottomRight(), both in twips.
    void spansAndMirroringReadOffTheSurface()
    {
        QFETCH(int, place);
        QFETCH(int, code);
        QFETCH(QRect, span);
        QFETCH(QPoint, marker);
        Scene scene;
        runtime::PictureBox& surface = scene.surface();
        CellArray cells;
        cells[place] = static_cast<std::int16_t>(code);
        view::Drower(surface, cells, blockSprites());

        const int left = pixelOf(span.left());
        const int top = pixelOf(span.top());
        const int right = pixelOf(span.right());
        const int bottom = pixelOf(span.bottom());
        // A marker given at a far edge means the last pixel inside it, hence the - 1; any other
        // marker sits on the near edge.
        const int markerX = marker.x() == span.right() ? right - 1 : left;
        const int markerY = marker.y() == span.bottom() ? bottom - 1 : top;
        // Every pixel of the surface is checked, so a block that is too large, shifted or drawn
        // twice fails just as a missing one does.
        for (int y = 0; y < 337; ++y) {
            for (int x = 0; x < 465; ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                const std::uint32_t expected =
                    !inside ? black : (x == markerX && y == markerY ? markerColour : blockColour);
                if (surface.image().pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel (%1, %2) is %3").arg(x).arg(y)
                                         .arg(surface.image().pixel(x, y), 8, 16, QChar('0'))));
            }
        }
    }

    void codesOutsideOneToSixDrawNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("CellEmpty") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
        QTest::newRow("-32768") << -32768;
        QTest::newRow("32767") << 32767;
    }

    void codesOutsideOneToSixDrawNothing()
    {
        QFETCH(int, code);
        Scene scene;
        CellArray cells;
        // All 17 visible places get the code at once, so a single place that drew something for it
        // would show. The rows include both ends of the 16-bit range, which would reach far
        // outside a table indexed without a check.
        for (const VisiblePlace& row : visiblePlaces)
            cells[row.place] = static_cast<std::int16_t>(code);
        COMPARE_IMAGES(scene.repaint(cells), scene.expected(CellArray{}, {}));
    }

    void theHiddenHalfAndTheExtraSlotNeverShow_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= 6; ++code)
            QTest::addRow("code %d", code) << code;
    }

    void theHiddenHalfAndTheExtraSlotNeverShow()
    {
        QFETCH(int, code);
        Scene scene;
        CellArray cells;
        // Slots 12 to 20 are the nine between 0 and 25 that have no row in visiblePlaces. They are
        // filled together with the extra slot, and the surface must still equal that of an empty
        // sphere.
        for (int slot = 12; slot <= 20; ++slot)
            cells[slot] = static_cast<std::int16_t>(code);
        cells[CellArray::extraSlot] = static_cast<std::int16_t>(code);
        COMPARE_IMAGES(scene.repaint(cells), scene.expected(CellArray{}, {}));
    }

    void theLaterPlaceLiesInFront_data()
    {
        QTest::addColumn<std::vector<int>>("places");  // in painting order, the front one last
        // The spans overlap by 24 pixels: place 3 ends at pixel 187 across and place 4 begins at
        // 163.
        QTest::newRow("place 4 in front of place 3") << std::vector<int>{3, 4};
        QTest::newRow("place 24 in front of its neighbours")
            << std::vector<int>{22, 25, 3, 1, 2, 21, 24};
    }

    void theLaterPlaceLiesInFront()
    {
        QFETCH(std::vector<int>, places);
        Scene scene;
        CellArray cells;
        // One code for all of them, so that the order alone can make the difference in the
        // picture.
        for (const int place : places)
            cells[place] = view::CellStage3;

        // The fixture shows the order: with the front place painted first the picture differs.
        std::vector<int> frontFirst = places;
        // Turning the reversed list by one step brings the last entry to the front and keeps the
        // rest in order: {3, 4} becomes {4, 3}, and {22, 25, 3, 1, 2, 21, 24} becomes {24, 22, 25,
        // 3, 1, 2, 21}.
        std::rotate(frontFirst.rbegin(), frontFirst.rbegin() + 1, frontFirst.rend());
        const Image expected = scene.expected(cells, places);
        QVERIFY(firstDifference(scene.expected(cells, frontFirst), expected) != QString());
        COMPARE_IMAGES(scene.repaint(cells), expected);
    }

    void aCrowdedSphereIsPaintedBackToFront()
    {
        Scene scene;
        CellArray cells;
        std::int16_t code = view::CellStage1;
        for (const VisiblePlace& row : visiblePlaces) {
            cells[row.place] = code;
            // Counts through the codes and goes from 6 back to 1, so with 17 places each code
            // occurs at least twice, and mushrooms and items overlap one another.
            code = static_cast<std::int16_t>(code % 6 + 1);
        }
        COMPARE_IMAGES(scene.repaint(cells), scene.expected(cells, paintingOrder()));
    }

    void everyCallRebuildsTheWholeView()
    {
        Scene scene;
        CellArray before;
        CellArray after;
        for (const VisiblePlace& row : visiblePlaces) {
            before[row.place] = view::CellStage2;
            // Even places get bombs and odd ones nothing. Left-over mushrooms from the other array
            // would show at the odd places, and also around the bombs, which are smaller than the
            // mushrooms: 49 x 55 pixels against 67 x 60.
            after[row.place] = row.place % 2 == 0 ? view::CellBomb : view::CellEmpty;
        }
        // Stored by value, since comparing against the returned reference would set the surface
        // against itself.
        const Image once = scene.repaint(after);
        COMPARE_IMAGES(scene.repaint(after), once);  // the same cells, the same image

        // Paints the full set of mushrooms in between, so that the last repaint has something to
        // remove.
        scene.repaint(before);
        COMPARE_IMAGES(scene.repaint(after), scene.expected(after, paintingOrder()));
    }

    void aStrikeFlashIsGoneAfterARepaint()
    {
        Scene scene;
        CellArray cells;
        cells[5] = view::CellStage3;
        const Image clean = scene.repaint(cells);

        const runtime::PicturePtr flash = scene.harness.program().pictures().load("Form1_Image7_2");
        // By pixelOf the flash begins at x 283, exactly where the mushroom at place 5 ends.
        // Redrawing that sprite's box alone would therefore not remove it; the background has to
        // be renewed too.
        scene.surface().paintPicture(*flash, 4240, 2160, {.width = 470, .height = 480});
        // Makes sure that the flash left a mark, as the comparison after it would otherwise prove
        // nothing.
        QVERIFY(firstDifference(scene.surface().image(), clean) != QString());
        COMPARE_IMAGES(scene.repaint(cells), clean);
    }

    // Before a form has taken its pictures there is nothing to paint, and nothing breaks.
    void aSpriteSetWithoutPicturesOnlyClears()
    {
        Scene scene;
        CellArray cells;
        for (const VisiblePlace& row : visiblePlaces)
            cells[row.place] = view::CellStage1;
        // Puts real sprites on the surface first, so that the clearing can be seen.
        scene.repaint(cells);
        view::Drower(scene.surface(), cells, view::SpriteSet{});
        COMPARE_IMAGES(scene.surface().image(), Image(465, 337, black));
    }

    // On screen the crosshair on the surface still shows over the repainted place.
    void theControlsOnTheSurfaceStillShowAfterARepaint()
    {
        // Needs real widgets, unlike Scene, because the crosshair is a control of its own and is
        // not part of the surface image.
        testing_support::WindowedHarness harness;
        runtime::Form& form = harness.program().add<runtime::Form>(surfaceForm);
        form.show();
        runtime::PictureBox& surface = form.pictureBox("Picture1");
        CellArray cells;
        cells[5] = view::CellStage1;
        const view::SpriteSet sprites = spritesFrom(harness.pictures());
        const runtime::PicturePtr flash = harness.pictures().load("Form1_Image7_2");
        surface.paintPicture(*flash, 4240, 2160, {.width = 470, .height = 480});
        view::Drower(surface, cells, sprites);

        QWidget* window = testing_support::windowTitled("描画");
        QVERIFY(window);
        // Converted to 32-bit ARGB so that its pixels compare directly with the 0xAARRGGBB values
        // of the runtime's images.
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const Image& crosshair = form.imageBox("Image9").picture()->image();
        // The crosshair's place counts from the surface and the surface's from the form, so the
        // two are added: 24 + 248 = 272 across and 16 + 144 = 160 down.
        const QPoint origin(pixelOf(360) + pixelOf(3720), pixelOf(240) + pixelOf(2160));
        int crosshairPixels = 0;
        for (int y = 0; y < crosshair.height(); ++y) {
            for (int x = 0; x < crosshair.width(); ++x) {
                const std::uint32_t icon = crosshair.pixel(x, y);
                // Only fully opaque pixels of the icon count as drawn; at the others the window
                // must show the surface underneath.
                const bool drawn = (icon >> 24) == 0xFF;
                crosshairPixels += drawn ? 1 : 0;
                const std::uint32_t expected =
                    drawn ? icon : surface.image().pixel(pixelOf(3720) + x, pixelOf(2160) + y);
                QCOMPARE(shown.pixel(origin + QPoint(x, y)), expected);
            }
        }
        // With a wholly transparent icon the loop would compare nothing but the surface, so at
        // least one drawn pixel is required.
        QVERIFY(crosshairPixels > 0);
    }
};

// The last test opens a window, so this main has to create a full QApplication.
QTEST_MAIN(DrowerTest)
#include "drower_test.moc"
