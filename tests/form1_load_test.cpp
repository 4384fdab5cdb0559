// The game form right after its Load event: both cell arrays, the counters,
// the timers, the figure's shared picture and the sphere alone on Picture1;
// the copies between the arrays; counter read and write; a second game.
#include "play/counters.h"
#include "play/form1.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/qt_windows.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "support/harness.h"
#include "support/test_form.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <array>

using play::Form1;
using testing_support::Harness;

namespace {

// Right after load: red hearts in slots 4, 12, 18 and 23, every other slot empty.
constexpr std::array<std::int16_t, 27> cellsAfterLoad{
    0, 0, 0, 0, 5, 0, 0, 0, 0, 0,  // 0 to 9
    0, 0, 5, 0, 0, 0, 0, 0, 5, 0,  // 10 to 19
    0, 0, 0, 5, 0, 0, 0,           // 20 to 26
};

// Where the sphere lies on Picture1 after load: (1200, 1320) twips.
constexpr int sphereLeft = 80;
// Twips become pixels at 15 to one: 1200 / 15 = 80 and 1320 / 15 = 88.
constexpr int sphereTop = 88;

// The surface shows exactly `sphere` at its place and black everywhere else.
bool showsTheSphereAlone(const runtime::Image& surface, const runtime::Image& sphere)
{
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const bool onSphere = x >= sphereLeft && x < sphereLeft + sphere.width()
                                  && y >= sphereTop && y < sphereTop + sphere.height();
            // The surface is expected to be opaque throughout, so the alpha byte is set on both
            // sides of the choice; black is 0xFF000000, not 0.
            const std::uint32_t expected =
                onSphere ? sphere.pixel(x - sphereLeft, y - sphereTop) | 0xFF000000u : 0xFF000000u;
            if (surface.pixel(x, y) != expected)
                return false;
        }
    }
    return true;
}

// Game form pixels, from its top-left corner: Picture1 lies at (360, 240)
// twips, the controls inside it count from there.
constexpr QPoint picture1At{24, 16};
// The size is in pixels, and it is also the limit at which the figure below is cut off.
constexpr QSize picture1Size{465, 337};
// 4680 / 15 = 312 and 1500 / 15 = 100. The box ends at 312 + 153 = 465 and 100 + 237 = 337,
// exactly at Picture1's right and bottom edges.
constexpr QRect figureBox{312, 100, 153, 237};     // Image8: 4680, 1500, 2295 x 3555
// Begins at 392, just where the combo count's box, 360 + 32, stops, so the two share no pixel.
constexpr QRect comboPictureBox{392, 24, 59, 22};  // Image10: 5880, 360
constexpr QRect crosshairBox{248, 144, 32, 32};    // Image9: 3720, 2160
// Label3 ends at 5640 + 240 twips, right-aligned from 300 down: room for a
// "9" of 20.25 points.
constexpr QRect comboCountBox{360, 20, 32, 40};

// Masks the alpha byte away, so that picture pixels and pixels grabbed from the window can be
// compared by colour alone.
constexpr std::uint32_t rgbOnly = 0x00FFFFFFu;

// Hidden windows are passed over even if their title fits. Returns null if no visible window bears
// the title, so callers have to be ready for that.
QWidget* visibleWindowTitled(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

// Fills both arrays with codes from 1 to 6, so no slot is left empty. The two differ in every
// slot: with slot % 6 = 2, VCells gets 3 and CCells gets 4.
void putCodesEverywhere(Form1& form)
{
    for (int slot = 0; slot < view::CellArray::slotCount; ++slot) {
        form.VCells[slot] = static_cast<std::int16_t>(1 + slot % 6);
        form.CCells[slot] = static_cast<std::int16_t>(6 - slot % 6);
    }
}

}  // namespace

// The tests use two set-ups: Fixture for the form's state, driven through the harness, and Screen
// for the pixels, drawn by Qt in a real window. Each test builds its own, so no game carries over
// from one test to the next.
class Form1LoadTest : public QObject {
    Q_OBJECT

    // Form1 in a real window, on the real image set.
    struct Screen {
        runtime::VirtualClock clock;
        // A fixed seed makes the random numbers the same in every run.
        runtime::SeededRandom random{11};
        runtime::qt::ResourcePictures pictures;
        runtime::qt::QtWindowSystem windows;
        // Members are built in the order they are declared and destroyed in reverse, so program
        // has to come after the four objects it is given, and form after program.
        runtime::Program program{{clock, random, pictures, &windows}};
        Form1& form = program.add<Form1>();

        // The form has to be shown first, since the window is found by its title among the visible
        // ones. If there is none, the result is a null image, which fails the size check in the
        // window test.
        QImage grabbed()
        {
            form.show();
            QWidget* window = visibleWindowTitled("ポルカニア");
            return window ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
        }
        // The index -1 stands for a control outside a control array, such as Image9; Image7 and
        // Image3 need their element's number. The control must have a picture, because it is
        // dereferenced unchecked.
        const runtime::Image& picture(const char* name, int index = -1) const
        {
            return form.imageBox(name, index).picture()->image();
        }
    };

    // The surface pixel that the window shows around the controls: the sphere or black.
    static std::uint32_t surfaceAfterLoad(const runtime::Image& sphere, QPoint at)
    {
        // Counts from the sphere's own corner: the point (80, 88) on Picture1 becomes (0, 0).
        // Points left of or above the sphere turn negative and fall outside the rectangle below.
        const QPoint onSphere = at - QPoint(sphereLeft, sphereTop);
        if (QRect(0, 0, sphere.width(), sphere.height()).contains(onSphere))
            return sphere.pixel(onSphere.x(), onSphere.y()) & rgbOnly;
        return 0;
    }

    // Takes a place on Picture1 and reads the window at (24, 16) further on: the crosshair's
    // corner (248, 144) is read at (272, 160).
    static std::uint32_t shown(const QImage& window, QPoint onPicture1)
    {
        const QPoint at = picture1At + onPicture1;
        return window.pixel(at.x(), at.y()) & rgbOnly;
    }

    // The harness has to be declared first, since both forms are added to its program. The second
    // form plays no part until a test shows it.
    struct Fixture {
        Harness harness;
        Form1& form = harness.program().add<Form1>();
        testing_support::TestForm& other = harness.program().add<testing_support::TestForm>();
    };

    // A QCOMPARE that fails here returns from this helper alone; the test is marked as failed, but
    // the lines after the call still run.
    static void verifyFreshGame(const Form1& form)
    {
        // One table serves for both arrays although Vtoc() and Ctov() exchange slots 0 and 24,
        // because both of those slots are empty after load.
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot) {
            QCOMPARE(form.VCells[slot], cellsAfterLoad[static_cast<std::size_t>(slot)]);
            QCOMPARE(form.CCells[slot], cellsAfterLoad[static_cast<std::size_t>(slot)]);
        }
        QCOMPARE(form.label("Label1", 9).caption(), "100");
        QCOMPARE(form.label("Label1", 10).caption(), "100");
        QCOMPARE(form.label("Label1", 19).caption(), "0");
        // The interval changes as a game goes on, so the second game can have 4000 only if loading
        // sets it anew.
        QCOMPARE(form.timer("Timer1").interval(), 4000);
        QVERIFY(form.imageBox("Image8").picture() == form.imageBox("Image7", 0).picture());
        const runtime::Image& sphere = form.imageBox("Image3", 0).picture()->image();
        QVERIFY(showsTheSphereAlone(form.pictureBox("Picture1").image(), sphere));
    }

private slots:
    // Qt Test calls this once before the first test, so the substitutions are in place before any
    // text is drawn.
    void initTestCase() { runtime::qt::installFontSubstitutions(); }

    void bothArraysHoldTheFourHeartsAndNothingElse()
    {
        Fixture f;
        f.form.show();
        verifyFreshGame(f.form);
    }

    void theCountersShowTheirDesignCaptions()
    {
        Fixture f;
        f.form.show();
        // Compares addresses, not captions: each counter is the label itself, with no second copy
        // of the number that could drift away from it.
        QCOMPARE(&play::Memories(f.form), &f.form.label("Label1", 9));
        QCOMPARE(&play::Worth(f.form), &f.form.label("Label1", 10));
        QCOMPARE(&play::Dimension(f.form), &f.form.label("Label1", 19));
        QCOMPARE(play::counterRead(play::Memories(f.form)), 100.0);
        QCOMPARE(play::counterRead(play::Worth(f.form)), 100.0);
        QCOMPARE(play::counterRead(play::Dimension(f.form)), 0.0);
    }

    // Timer2 and Timer4 are set up but wait to be switched on, while the growth tick and the combo
    // window run from the start.
    void theTimersStartAtTheirDesignValues_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("growth tick") << "Timer1" << 4000 << true;
        QTest::newRow("strike") << "Timer2" << 100 << false;
        QTest::newRow("combo window") << "Timer3" << 1000 << true;
        QTest::newRow("combo colour") << "Timer4" << 200 << false;
    }

    void theTimersStartAtTheirDesignValues()
    {
        QFETCH(QString, timer);
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        Fixture f;
        f.form.show();
        const std::string name = timer.toStdString();
        QCOMPARE(f.form.timer(name).interval(), interval);
        QCOMPARE(f.form.timer(name).isEnabled(), enabled);
    }

    void theFigureSharesTheRestingFrameObject()
    {
        Fixture f;
        f.form.show();
        // Sharing is tested by handle, because two picture objects with the same pixels would look
        // alike on the screen.
        const runtime::PicturePtr& figure = f.form.imageBox("Image8").picture();
        QVERIFY(figure);
        QCOMPARE(figure->handle(), f.form.imageBox("Image7", 0).picture()->handle());
        QVERIFY(figure->handle() != f.form.imageBox("Image7", 1).picture()->handle());
        // Identical pictures, still two objects: the strike tells its phase by them.
        QVERIFY(f.form.imageBox("Image7", 1).picture()->handle()
                != f.form.imageBox("Image7", 4).picture()->handle());
    }

    // The numbers 100 to 126 are all different, so each value found in CCells tells which slot it
    // came from. Slot 26 must keep its 0; a copy would have put 126 there.
    void vtocExchangesSlotsZeroAndTwentyFour()
    {
        Fixture f;
        f.form.show();
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot)
            f.form.VCells[slot] = static_cast<std::int16_t>(100 + slot);
        f.form.CCells[26] = 0;
        f.form.Vtoc();
        QCOMPARE(f.form.CCells[0], 124);
        QCOMPARE(f.form.CCells[24], 100);
        for (int slot = 1; slot <= 25; ++slot) {
            if (slot != 24)
                QCOMPARE(f.form.CCells[slot], 100 + slot);
        }
        QCOMPARE(f.form.CCells[26], 0);
    }

    // The two exchanges cancel out: the 3 from VCells slot 0 goes to CCells slot 24 and back to
    // slot 0.
    void ctovAfterVtocLeavesVCellsUnchanged()
    {
        Fixture f;
        f.form.show();
        f.form.VCells[0] = 3;
        f.form.VCells[24] = 1;
        f.form.VCells[26] = 3;
        f.form.Vtoc();
        QCOMPARE(f.form.CCells[0], 1);
        QCOMPARE(f.form.CCells[24], 3);
        QCOMPARE(f.form.CCells[26], 0);
        const view::CellArray before = f.form.VCells;
        // Planted after the snapshot: if Ctov() copied slot 26, the 6 would replace the 3 in
        // VCells and the comparison would fail.
        f.form.CCells[26] = 6;
        f.form.Ctov();
        QVERIFY(f.form.VCells == before);
        QCOMPARE(f.form.VCells[26], 3);
    }

    // The counterpart for the way back: CCells slot 24 holds 224 and must arrive in VCells slot 0,
    // while slot 26 keeps its 7 instead of taking 226.
    void ctovExchangesSlotsZeroAndTwentyFour()
    {
        Fixture f;
        f.form.show();
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot)
            f.form.CCells[slot] = static_cast<std::int16_t>(200 + slot);
        f.form.VCells[26] = 7;
        f.form.Ctov();
        QCOMPARE(f.form.VCells[0], 224);
        QCOMPARE(f.form.VCells[24], 200);
        for (int slot = 1; slot <= 25; ++slot) {
            if (slot != 24)
                QCOMPARE(f.form.VCells[slot], 200 + slot);
        }
        QCOMPARE(f.form.VCells[26], 7);
    }

    // Everything that verifyFreshGame() checks is first given a wrong value. Otherwise leftovers
    // from the first game could pass for the work of the second load.
    void aSecondLoadLeavesNothingOfTheFirstGame()
    {
        Fixture f;
        f.other.show();  // the program ends when its last form goes
        f.form.show();
        putCodesEverywhere(f.form);
        play::counterWrite(play::Worth(f.form), -23);
        play::counterWrite(play::Memories(f.form), 4321);
        play::counterWrite(play::Dimension(f.form), 450);
        f.form.timer("Timer1").setInterval(500);
        f.form.imageBox("Image8").setPicture(f.form.imageBox("Image7", 1).picture());
        f.form.pictureBox("Picture1").clear();
        f.form.ComboCount = 3;  // a game that ends inside a combo window
        // The form object outlives its unloading, so plain members such as ComboCount and the two
        // arrays keep their values unless the next load resets them.
        f.form.unload();
        f.harness.advance(0);
        f.form.show();
        verifyFreshGame(f.form);
        // A strike in the new game's first second shows this game's count, not the last one's.
        QCOMPARE(f.form.ComboCount, 0);
    }

    // The caption is read, changed and written back. The last two rows show that reading rounds
    // down and does not cut off: -2.5 becomes -3, where cutting off would give -2.
    void counterWriteAndReadRoundTrip_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("change");
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("readBack");
        QTest::newRow("a worth of 7 loses 30 for a bomb") << "7" << -30.0 << "-23" << -23.0;
        QTest::newRow("a red heart next") << "-23" << 15.0 << "-8" << -8.0;
        QTest::newRow("zero is the single digit") << "3" << -3.0 << "0" << 0.0;
        QTest::newRow("the design caption") << "100" << 0.0 << "100" << 100.0;
        QTest::newRow("a read rounds a fraction down") << "2.5" << 0.0 << "2" << 2.0;
        QTest::newRow("towards negative infinity") << "-2.5" << 0.0 << "-3" << -3.0;
    }

    void counterWriteAndReadRoundTrip()
    {
        QFETCH(QString, caption);
        QFETCH(double, change);
        QFETCH(QString, written);
        QFETCH(double, readBack);
        Fixture f;
        f.form.show();
        runtime::Label& worth = play::Worth(f.form);
        worth.setCaption(caption.toStdString());
        // The rounding happens in the read, before the change is added, so even a change of 0
        // turns the caption 2.5 into 2.
        play::counterWrite(worth, play::counterRead(worth) + change);
        QCOMPARE(QString::fromStdString(worth.caption()), written);
        QCOMPARE(play::counterRead(worth), readBack);
    }

    void theWindowHasTheFormsSizeAndPicture1HoldsTheFocus()
    {
        Screen screen;
        QCOMPARE(screen.grabbed().size(), QSize(628, 372));
        QWidget* window = visibleWindowTitled("ポルカニア");
        // Qt reports a focus widget only once the window is active, so the test has to wait before
        // it asks.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The widget is recognised by its place and size inside the form, in pixels.
        QCOMPARE(focused->geometry(), QRect(picture1At, picture1Size));
        // No other control may take the focus, or the key presses that Picture1 handles would go
        // elsewhere.
        for (const auto& control : screen.form.controls())
            QCOMPARE(control->isFocusable(), control->name() == "Picture1");
    }

    void picture1ShowsTheSphereAloneBeneathItsControls()
    {
        Screen screen;
        const QImage window = screen.grabbed();
        const runtime::Image& sphere = screen.picture("Image3", 0);
        const runtime::Image& frame = screen.picture("Image7", 0);
        const runtime::Image& combo = screen.picture("Image10");
        const runtime::Image& crosshair = screen.picture("Image9");
        // The differences are counted and judged once at the end, instead of running a QCOMPARE
        // for each of the 465 * 337 = 156705 pixels.
        int mismatches = 0;
        for (int y = 0; y < picture1Size.height(); ++y) {
            for (int x = 0; x < picture1Size.width(); ++x) {
                const QPoint at(x, y);
                std::uint32_t expected = surfaceAfterLoad(sphere, at);
                // The digit is left out here, since its exact pixels depend on how the font is
                // drawn; theComboCountShowsABlueNine() looks at this box.
                if (comboCountBox.contains(at))
                    continue;
                // The frame is larger than its box and is expected unscaled, with its top-left
                // part showing. The boxes tested in this chain do not overlap, so their order does
                // not matter.
                if (figureBox.contains(at))
                    expected = frame.pixel(x - figureBox.x(), y - figureBox.y()) & rgbOnly;
                else if (comboPictureBox.contains(at))
                    expected = combo.pixel(x - comboPictureBox.x(), y - comboPictureBox.y()) & rgbOnly;
                else if (crosshairBox.contains(at)) {
                    // Only fully opaque icon pixels cover what lies below; elsewhere the sphere or
                    // the black surface stays expected.
                    const std::uint32_t icon = crosshair.pixel(x - crosshairBox.x(), y - crosshairBox.y());
                    if ((icon >> 24) == 0xFF)
                        expected = icon & rgbOnly;
                }
                mismatches += shown(window, at) == expected ? 0 : 1;
            }
        }
        QCOMPARE(mismatches, 0);
    }

    void theCrosshairShowsItsRedPixels()
    {
        Screen screen;
        const QImage window = screen.grabbed();
        int red = 0;
        // QRect's bottom() and right() are the last pixels inside, 175 and 279 here, so the loops
        // have to include them.
        for (int y = crosshairBox.top(); y <= crosshairBox.bottom(); ++y) {
            for (int x = crosshairBox.left(); x <= crosshairBox.right(); ++x)
                red += shown(window, {x, y}) == 0xFF0000u ? 1 : 0;
        }
        // One full line across the 32-pixel box would give 32 red pixels, so more than a single
        // such line has to be there.
        QVERIFY2(red > 32, qPrintable(QString("%1 red pixels").arg(red)));
    }

    void theComboCountShowsABlueNine()
    {
        Screen screen;
        const QImage window = screen.grabbed();
        int blue = 0;
        for (int y = comboCountBox.top(); y <= comboCountBox.bottom(); ++y) {
            for (int x = comboCountBox.left(); x <= comboCountBox.right(); ++x) {
                const QColor colour = QColor::fromRgb(shown(window, {x, y}));
                // The limits leave room for smoothed edges, whose blue is mixed with the
                // background, yet keep out white and grey pixels, which have red and green as
                // well.
                blue += colour.blue() > 128 && colour.red() < 48 && colour.green() < 48 ? 1 : 0;
            }
        }
        QVERIFY2(blue > 20, qPrintable(QString("%1 blue pixels").arg(blue)));
        QCOMPARE(screen.form.label("Label3").caption(), "9");
    }

    void theFigureIsCutOffAtPicture1sEdges()
    {
        Screen screen;
        const QImage window = screen.grabbed();
        // The frames are 203 x 260 pixels; what lies past Picture1 is the black
        // form, up to the panel's labels at 496.
        for (int y = picture1At.y() + figureBox.top(); y < window.height(); ++y) {
            for (int x = picture1At.x() + picture1Size.width(); x < 496; ++x)
                QCOMPARE(window.pixel(x, y) & rgbOnly, 0u);
        }
        // The strip below starts at y = 16 + 337 = 353. It stops at Picture1's right edge, because
        // the loop above has already covered what lies beyond.
        for (int y = picture1At.y() + picture1Size.height(); y < window.height(); ++y) {
            for (int x = picture1At.x() + figureBox.left(); x < picture1At.x() + picture1Size.width(); ++x)
                QCOMPARE(window.pixel(x, y) & rgbOnly, 0u);
        }
    }

    void thePanelsTextsAreDrawn_data()
    {
        QTest::addColumn<QRect>("box");  // pixels of the form, from the design places
        // The boxes of the three numbers end at the same x: 591 + 18 = 609 and 603 + 6 = 609, as
        // the numbers are right-aligned.
        QTest::addColumn<bool>("darkYellow");
        QTest::newRow("Label1(1) 幸せな思い出") << QRect(504, 56, 70, 12) << true;
        QTest::newRow("Label1(9) 100") << QRect(591, 72, 18, 12) << true;
        QTest::newRow("Label1(0) 俺の価値") << QRect(504, 104, 48, 12) << true;
        QTest::newRow("Label1(10) 100") << QRect(591, 120, 18, 12) << true;
        QTest::newRow("Label1(18) 精神次元") << QRect(504, 152, 48, 12) << true;
        QTest::newRow("Label1(19) 0") << QRect(603, 168, 6, 12) << true;
        QTest::newRow("Label2(2) subtitle") << QRect(496, 232, 30, 8) << false;
        QTest::newRow("Label2(0) title") << QRect(504, 248, 60, 19) << false;
        QTest::newRow("Label2(1) credit") << QRect(496, 280, 30, 8) << false;
        QTest::newRow("Label2(3) credit") << QRect(496, 304, 30, 8) << false;
        QTest::newRow("Label2(4) credit") << QRect(520, 320, 108, 17) << false;
    }

    void thePanelsTextsAreDrawn()
    {
        QFETCH(QRect, box);
        QFETCH(bool, darkYellow);
        Screen screen;
        const QImage window = screen.grabbed();
        // Counts every pixel that is not pure black. More than four are enough to show that text
        // was drawn, without tying the test to the shapes of the letters.
        int lit = 0;
        QColor brightest(Qt::black);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor colour = QColor::fromRgb(window.pixel(x, y));
                lit += (colour.rgb() & rgbOnly) != 0 ? 1 : 0;
                // Smoothed edges are darker than the text colour itself, so the colour is judged
                // by the brightest pixel in the box.
                if (colour.value() > brightest.value())
                    brightest = colour;
            }
        }
        QVERIFY2(lit > 4, qPrintable(QString("%1 lit pixels").arg(lit)));
        if (darkYellow) {
            // &H0000C0C0&: red and green alike, no blue.
            QVERIFY(brightest.red() > 96 && brightest.green() > 96 && brightest.blue() < 48);
            // The design colour has 192 for both red and green, so the two must stay close
            // together even where smoothing has darkened the pixel.
            QVERIFY(qAbs(brightest.red() - brightest.green()) < 24);
        }
    }
};

// The tests open widgets, so they need the QApplication that this macro creates when Qt Widgets is
// in use.
QTEST_MAIN(Form1LoadTest)
#include "form1_load_test.moc"
