// The arrow keys turn the sphere one ring step and repaint; space starts a
// strike without repainting; any other key does nothing.
#include "play/form1.h"
#include "runtime/keys.h"
#include "runtime/random.h"
#include "runtime/twips.h"
#include "support/harness.h"
#include "support/windowed_harness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <array>
#include <initializer_list>
#include <vector>

using play::Form1;
using testing_support::Harness;
using view::CellArray;
namespace keys = runtime::keys;

// Lets a vector of slots be a column of test data. It has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using Band = std::array<int, 8>;

// The ring tables in VCells numbering: a code moves to the next slot of its
// band, the last slot's to the first.
struct RingRow {
    // Serves as row label and as the key for rowOf; the move itself is triggered through key.
    const char* move;
    std::int16_t key;
    std::array<Band, 3> bands;
    // The slots that no band holds. Three bands of eight and these three make up the 27 slots,
    // each occurring once per row.
    std::array<int, 3> kept;
};

// MoveL runs through MoveR's bands backwards, and MoveD through MoveU's, which is why opposite
// moves cancel out. An edit to one row needs the matching edit in its opposite.
constexpr std::array ringTable{
    RingRow{"MoveR", keys::Right,
            {{{21, 24, 25, 0, 23, 18, 19, 20}, {1, 2, 3, 4, 5, 15, 16, 17}, {9, 6, 7, 8, 11, 12, 13, 14}}},
            {10, 22, 26}},
    RingRow{"MoveL", keys::Left,
            {{{23, 0, 25, 24, 21, 20, 19, 18}, {5, 4, 3, 2, 1, 17, 16, 15}, {11, 8, 7, 6, 9, 14, 13, 12}}},
            {10, 22, 26}},
    RingRow{"MoveU", keys::Up,
            {{{9, 6, 2, 24, 21, 18, 15, 12}, {10, 7, 3, 25, 22, 19, 16, 13}, {11, 8, 4, 0, 23, 20, 17, 14}}},
            {1, 5, 26}},
    RingRow{"MoveD", keys::Down,
            {{{21, 24, 2, 6, 9, 12, 15, 18}, {22, 25, 3, 7, 10, 13, 16, 19}, {23, 0, 4, 8, 11, 14, 17, 20}}},
            {1, 5, 26}},
};

// Returns a reference into the constant table, so it stays valid for the whole run. An unknown
// name aborts the program, as there is no row to hand back.
const RingRow& rowOf(const QString& move)
{
    for (const RingRow& row : ringTable) {
        if (move == row.move)
            return row;
    }
    qFatal("no move %s", qPrintable(move));
}

// The item point of every visible place, in twips.
struct ItemPoint {
    int place;
    int x;
    int y;
};

// Places 12 to 20 and slot 26 have no point, because nothing is drawn for them; the lists of shown
// hearts leave them out.
constexpr std::array itemPoints{
    ItemPoint{22, 1800, 600},  ItemPoint{25, 1800, 1280}, ItemPoint{3, 1800, 1920},
    ItemPoint{7, 1800, 2440},  ItemPoint{10, 1800, 3360}, ItemPoint{1, 360, 1920},
    ItemPoint{2, 1160, 1920},  ItemPoint{4, 2440, 1920},  ItemPoint{5, 3240, 1920},
    ItemPoint{21, 840, 960},   ItemPoint{23, 2760, 960},  ItemPoint{9, 840, 2880},
    ItemPoint{11, 2760, 2880}, ItemPoint{0, 2520, 1200},  ItemPoint{8, 2520, 2640},
    ItemPoint{6, 1080, 2640},  ItemPoint{24, 1080, 1200},
};

constexpr int itemWidth = 49;
constexpr int itemHeight = 55;
constexpr QPoint sphereAt{80, 88};  // (1200, 1320) twips

// Gives the item's box in surface pixels. At 15 twips to the pixel, place 5 at (3240, 1920) has
// its corner at (216, 128). A place without a point gets a null rectangle, which contains no
// pixel.
QRect itemBox(int place)
{
    for (const ItemPoint& point : itemPoints) {
        if (point.place == place)
            return {runtime::twipsToPixels(point.x), runtime::twipsToPixels(point.y), itemWidth, itemHeight};
    }
    return {};
}

// A sphere with a distinct code in every slot, slot 26 included.
void fillDistinct(Form1& form)
{
    // The code tells where it came from: 104 found in slot 5 has moved there from slot 4.
    for (int slot = 0; slot < CellArray::slotCount; ++slot)
        form.VCells[slot] = static_cast<std::int16_t>(100 + slot);
    // The loop writes VCells directly, so CCells must be brought into line before a test reads or
    // copies it.
    form.Vtoc();
}

CellArray afterOneStep(const CellArray& before, const RingRow& row)
{
    CellArray after = before;
    for (const Band& band : row.bands) {
        // Reads from before and writes to after, so no code is overwritten before it has moved. In
        // MoveR's second band the code of slot 4 goes to slot 5, and the last slot, 17, wraps
        // through (7 + 1) % 8 = 0 to slot 1.
        for (std::size_t at = 0; at < band.size(); ++at)
            after[band[(at + 1) % band.size()]] = before[band[at]];
    }
    return after;
}

// CCells must hold the same codes as VCells with slots 0 and 24 exchanged: VCells[0] is expected
// in CCells[24], VCells[24] in CCells[0], VCells[7] in CCells[7]. Slots from placeCount on are not
// compared.
bool mirrored(const Form1& form)
{
    for (int slot = 0; slot < CellArray::placeCount; ++slot) {
        const int counterpart = slot == 0 ? 24 : slot == 24 ? 0 : slot;
        if (form.CCells[counterpart] != form.VCells[slot])
            return false;
    }
    return true;
}

// Lists hidden slots too, in ascending order, so the expected lists must be written in ascending
// order.
std::vector<int> heartSlots(const Form1& form)
{
    std::vector<int> hearts;
    for (int slot = 0; slot < CellArray::slotCount; ++slot) {
        if (form.VCells[slot] == view::CellHeart)
            hearts.push_back(slot);
    }
    return hearts;
}

// A mark in the surface's bottom-left corner, far from every place: the
// white corner of the bomb's mask. A repaint wipes it.
void putMark(Form1& form)
{
    // 4500 twips are 300 pixels, the row that markStands reads.
    form.pictureBox("Picture1").paintPicture(*form.imageBox("Image6", 0).picture(), 0, 4500);
}

bool markStands(const Form1& form)
{
    return form.pictureBox("Picture1").image().pixel(0, 300) == 0xFFFFFFFFu;
}

}  // namespace

class MovesTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared before form because members are built in this order and form refers into the
        // harness's program.
        Harness harness;
        Form1& form = harness.program().add<Form1>();
        Fixture() { form.show(); }
        // Calls the picture box's key handler directly, without a window or a Qt event;
        // aRealKeyPressTurnsTheSphereOncePerKeyDown covers that route.
        void press(std::int16_t key, std::int16_t shift = 0) { form.pictureBox("Picture1").keyDown(key, shift); }
    };

    // Outside the given visible hearts the surface shows the sphere on black;
    // inside each, its silhouette shows the red heart wherever no other lies.
    static void verifyOnlyTheseHeartsShow(const Form1& form, const std::vector<int>& places)
    {
        const runtime::Image& surface = form.pictureBox("Picture1").image();
        const runtime::Image& sphere = form.imageBox("Image3", 0).picture()->image();
        const runtime::Image& mask = form.imageBox("Image6", 2).picture()->image();
        const runtime::Image& heart = form.imageBox("Image6", 5).picture()->image();
        QVERIFY(!sphere.isNull() && !mask.isNull() && !heart.isNull());
        // except leaves one heart's own box out of the search. Place numbers start at 0, so -1
        // leaves out none.
        const auto inAnyBox = [&places](QPoint at, int except) {
            for (const int place : places) {
                if (place != except && itemBox(place).contains(at))
                    return true;
            }
            return false;
        };
        int stray = 0;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (inAnyBox({x, y}, -1))
                    continue;
                const QPoint onSphere = QPoint(x, y) - sphereAt;
                const bool over = QRect(0, 0, sphere.width(), sphere.height()).contains(onSphere);
                // Setting the alpha byte makes the comparison depend on the colour alone, whatever
                // the stored picture has there.
                const std::uint32_t background = over ? sphere.pixel(onSphere.x(), onSphere.y()) | 0xFF000000u : 0xFF000000u;
                stray += surface.pixel(x, y) == background ? 0 : 1;
            }
        }
        QCOMPARE(stray, 0);
        for (const int place : places) {
            const QRect box = itemBox(place);
            int shown = 0;
            int wrong = 0;
            for (int y = 0; y < itemHeight; ++y) {
                for (int x = 0; x < itemWidth; ++x) {
                    // Outside the silhouette the mask is not black and the heart does not decide
                    // the pixel. Where boxes overlap, as those of places 0 and 23 do, the painting
                    // order decides, so those pixels are skipped as well.
                    if ((mask.pixel(x, y) & 0xFFFFFFu) != 0 || inAnyBox(box.topLeft() + QPoint(x, y), place))
                        continue;
                    const bool same = surface.pixel(box.x() + x, box.y() + y) == (heart.pixel(x, y) | 0xFF000000u);
                    (same ? shown : wrong) += 1;
                }
            }
            // The minimum of shown pixels keeps a heart from passing because nearly all of it was
            // skipped.
            QVERIFY2(wrong == 0 && shown > 200,
                     qPrintable(QString("place %1: %2 heart pixels, %3 wrong").arg(place).arg(shown).arg(wrong)));
        }
    }

private slots:
    // The hearts start in slots 4, 12, 18 and 23. MoveR sends 4 to 5, 12 to 13, 23 to 18 and 18 to
    // 19, and of these only place 5 is visible.
    void theFirstRepaintShowsTheVisibleHeartsOnly_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<std::vector<int>>("hearts");
        QTest::addColumn<std::vector<int>>("shown");
        QTest::newRow("right") << int{keys::Right} << std::vector{5, 13, 18, 19} << std::vector{5};
        QTest::newRow("left") << int{keys::Left} << std::vector{0, 3, 11, 23} << std::vector{0, 3, 11, 23};
        QTest::newRow("up") << int{keys::Up} << std::vector{0, 9, 15, 20} << std::vector{0, 9};
        QTest::newRow("down") << int{keys::Down} << std::vector{0, 8, 15, 21} << std::vector{0, 8, 21};
    }

    void theFirstRepaintShowsTheVisibleHeartsOnly()
    {
        QFETCH(int, key);
        QFETCH(std::vector<int>, hearts);
        QFETCH(std::vector<int>, shown);
        // Keeps the form's own starting codes; fillDistinct would leave no hearts to find.
        Fixture f;
        f.press(static_cast<std::int16_t>(key));
        QCOMPARE(heartSlots(f.form), hearts);
        QVERIFY(mirrored(f.form));
        verifyOnlyTheseHeartsShow(f.form, shown);
    }

    void oneMoveTurnsEachRingOneStep_data()
    {
        QTest::addColumn<QString>("move");
        for (const RingRow& row : ringTable)
            QTest::newRow(row.move) << row.move;
    }

    void oneMoveTurnsEachRingOneStep()
    {
        QFETCH(QString, move);
        const RingRow& row = rowOf(move);
        Fixture f;
        fillDistinct(f.form);
        const CellArray before = f.form.VCells;
        f.press(row.key);
        // The expected array comes from the ring table, so this checks the moved slots and the
        // kept ones at once.
        QCOMPARE(f.form.VCells, afterOneStep(before, row));
        for (const int kept : row.kept)
            QCOMPARE(f.form.VCells[kept], before[kept]);
        QVERIFY(mirrored(f.form));
        // VCells[26] holds 126 here, so a zero shows that slot 26 is not carried over.
        QCOMPARE(f.form.CCells[26], 0);
    }

    void theRightArrowBringsPlaceFourUnderTheCrosshair()
    {
        Fixture f;
        fillDistinct(f.form);
        // Calls the move itself and compares with written-out numbers, independent of key handling
        // and of afterOneStep. Slot 21 receives 120 because slot 20 is the last of its band.
        f.form.MoveR();
        QCOMPARE(f.form.VCells[5], 104);
        QCOMPARE(f.form.VCells[15], 105);
        QCOMPARE(f.form.VCells[21], 120);
    }

    void aMoveThenItsOppositeRestoresEverySlot_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("opposite");
        QTest::newRow("right then left") << "MoveR" << "MoveL";
        QTest::newRow("left then right") << "MoveL" << "MoveR";
        QTest::newRow("up then down") << "MoveU" << "MoveD";
        QTest::newRow("down then up") << "MoveD" << "MoveU";
    }

    void aMoveThenItsOppositeRestoresEverySlot()
    {
        QFETCH(QString, move);
        QFETCH(QString, opposite);
        Fixture f;
        fillDistinct(f.form);
        const CellArray vBefore = f.form.VCells;
        const CellArray cBefore = f.form.CCells;
        f.press(rowOf(move).key);
        // Without this, two keys that do nothing would pass as opposites.
        QVERIFY(f.form.VCells != vBefore);
        f.press(rowOf(opposite).key);
        QCOMPARE(f.form.VCells, vBefore);
        QCOMPARE(f.form.CCells, cBefore);
    }

    void eightMovesOfOneKindRestoreEverySlot_data() { oneMoveTurnsEachRingOneStep_data(); }

    void eightMovesOfOneKindRestoreEverySlot()
    {
        QFETCH(QString, move);
        Fixture f;
        fillDistinct(f.form);
        const CellArray before = f.form.VCells;
        for (int step = 1; step <= 8; ++step) {
            f.press(rowOf(move).key);
            // One comparison covers both cases: steps 1 to 7 must differ from the start and step 8
            // must equal it, as a band has eight slots and the codes are distinct.
            QCOMPARE(f.form.VCells == before, step == 8);
        }
    }

    void theArraysStayMirroredAndSlot26UntouchedThroughAnyMoves()
    {
        Fixture f;
        fillDistinct(f.form);
        // Set after fillDistinct has run Vtoc, and with a real cell code, so that slot 26 is
        // watched with a value the game uses.
        f.form.VCells[26] = view::CellStage3;
        // The fixed seed repeats the same 200 moves on each run, so a failure can be reproduced.
        runtime::SeededRandom order(42);
        constexpr std::array arrows{keys::Up, keys::Down, keys::Left, keys::Right};
        for (int step = 0; step < 200; ++step) {
            // Cutting off the fraction picks the index: 0.6 * 4 = 2.4 gives 2, the left arrow.
            // This relies on next() staying below 1.
            f.press(arrows[static_cast<std::size_t>(order.next() * 4)]);
            QVERIFY(mirrored(f.form));
            QCOMPARE(f.form.VCells[26], view::CellStage3);
            QCOMPARE(f.form.CCells[26], 0);
        }
    }

    void theShiftStateNeverMatters_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("shift");
        for (const RingRow& row : ringTable) {
            QTest::addRow("%s plain", row.move) << row.move << 0;
            QTest::addRow("%s with shift", row.move) << row.move << int{keys::ShiftMask};
            QTest::addRow("%s with control and alt", row.move)
                << row.move << int{keys::ControlMask | keys::AltMask};
        }
    }

    void theShiftStateNeverMatters()
    {
        QFETCH(QString, move);
        QFETCH(int, shift);
        const RingRow& row = rowOf(move);
        Fixture f;
        fillDistinct(f.form);
        const CellArray before = f.form.VCells;
        // Put down after the codes are set and before the key, so that its disappearance can be
        // put down to the key press.
        putMark(f.form);
        f.press(row.key, static_cast<std::int16_t>(shift));
        QCOMPARE(f.form.VCells, afterOneStep(before, row));
        QVERIFY(!markStands(f.form));  // repainted
    }

    void spaceSwitchesTheStrikeOnWithoutRepainting()
    {
        Fixture f;
        fillDistinct(f.form);
        const CellArray before = f.form.VCells;
        putMark(f.form);
        // Shows that the mark is really there first; otherwise its presence after the key press
        // would prove nothing.
        QVERIFY(markStands(f.form));
        QVERIFY(!f.form.timer("Timer2").isEnabled());
        f.press(keys::Space, keys::ShiftMask);
        QVERIFY(f.form.timer("Timer2").isEnabled());
        QVERIFY(markStands(f.form));
        QCOMPARE(f.form.VCells, before);
        f.press(keys::Space);  // again while it runs: still on
        QVERIFY(f.form.timer("Timer2").isEnabled());
    }

    void anyOtherKeyChangesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("none") << 0;
        QTest::newRow("return") << int{keys::Return};
        QTest::newRow("escape") << int{keys::Escape};
        QTest::newRow("shift itself") << int{keys::Shift};
        QTest::newRow("A") << 65;
        QTest::newRow("page down") << 34;
        // The keypad digit has a key code of its own and must not be taken for the up arrow.
        QTest::newRow("numeric keypad 8") << 104;
        QTest::newRow("negative") << -1;
    }

    void anyOtherKeyChangesNothing()
    {
        QFETCH(int, key);
        Fixture f;
        fillDistinct(f.form);
        const CellArray vBefore = f.form.VCells;
        const CellArray cBefore = f.form.CCells;
        // The arrays alone would not reveal a needless repaint, since painting the same codes
        // leaves them unchanged.
        putMark(f.form);
        f.press(static_cast<std::int16_t>(key));
        QCOMPARE(f.form.VCells, vBefore);
        QCOMPARE(f.form.CCells, cBefore);
        QVERIFY(markStands(f.form));
        QVERIFY(!f.form.timer("Timer2").isEnabled());
    }

    void aRealKeyPressTurnsTheSphereOncePerKeyDown()
    {
        testing_support::WindowedHarness harness;
        Form1& form = harness.program().add<Form1>();
        form.show();
        QWidget* surface = nullptr;
        // The surface is found by its geometry inside a visible window, so moving or resizing the
        // picture box on the form means changing this rectangle.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (window->isVisible() && child->geometry() == QRect(24, 16, 465, 337))
                    surface = child;
            }
        }
        QVERIFY(surface);
        // Sends a press and a release. The hearts match the "right" row of the first test, so the
        // release adds no second move.
        QTest::keyClick(surface, Qt::Key_Right);
        QCOMPARE(heartSlots(form), (std::vector{5, 13, 18, 19}));
        // Held down: every key-down the window system delivers is one move.
        for (int repeat = 0; repeat < 2; ++repeat) {
            // The last argument marks the event as an automatic repeat. The first of the two left
            // moves undoes the right one and the second gives the "left" row of the first test.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(surface, &held);
        }
        QCOMPARE(heartSlots(form), (std::vector{0, 3, 11, 23}));
        QTest::keyClick(surface, Qt::Key_Up, Qt::ShiftModifier);
        // From 0, 3, 11 and 23 the up move leads to 23, 25, 8 and 20; Shift makes no difference
        // here either.
        QCOMPARE(heartSlots(form), (std::vector{8, 20, 23, 25}));
    }
};

// Creates the QApplication that the windowed test needs for its widgets and events.
QTEST_MAIN(MovesTest)
#include "moves_test.moc"
