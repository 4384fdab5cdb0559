// The game form right after its Load event: both cell arrays, the counters,
// the timers, the figure's shared picture and the sphere alone on Picture1;
// the copies between the arrays; counter read and write; a second game.
#include "play/counters.h"
#include "play/form1.h"
#include "support/harness.h"
#include "support/test_form.h"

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
constexpr int sphereTop = 88;

// The surface shows exactly `sphere` at its place and black everywhere else.
bool showsTheSphereAlone(const runtime::Image& surface, const runtime::Image& sphere)
{
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const bool onSphere = x >= sphereLeft && x < sphereLeft + sphere.width()
                                  && y >= sphereTop && y < sphereTop + sphere.height();
            const std::uint32_t expected =
                onSphere ? sphere.pixel(x - sphereLeft, y - sphereTop) | 0xFF000000u : 0xFF000000u;
            if (surface.pixel(x, y) != expected)
                return false;
        }
    }
    return true;
}

void putCodesEverywhere(Form1& form)
{
    for (int slot = 0; slot < view::CellArray::slotCount; ++slot) {
        form.VCells[slot] = static_cast<std::int16_t>(1 + slot % 6);
        form.CCells[slot] = static_cast<std::int16_t>(6 - slot % 6);
    }
}

}  // namespace

class Form1LoadTest : public QObject {
    Q_OBJECT

    struct Fixture {
        Harness harness;
        Form1& form = harness.program().add<Form1>();
        testing_support::TestForm& other = harness.program().add<testing_support::TestForm>();
    };

    static void verifyFreshGame(const Form1& form)
    {
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot) {
            QCOMPARE(form.VCells[slot], cellsAfterLoad[static_cast<std::size_t>(slot)]);
            QCOMPARE(form.CCells[slot], cellsAfterLoad[static_cast<std::size_t>(slot)]);
        }
        QCOMPARE(form.label("Label1", 9).caption(), "100");
        QCOMPARE(form.label("Label1", 10).caption(), "100");
        QCOMPARE(form.label("Label1", 19).caption(), "0");
        QCOMPARE(form.timer("Timer1").interval(), 4000);
        QVERIFY(form.imageBox("Image8").picture() == form.imageBox("Image7", 0).picture());
        const runtime::Image& sphere = form.imageBox("Image3", 0).picture()->image();
        QVERIFY(showsTheSphereAlone(form.pictureBox("Picture1").image(), sphere));
    }

private slots:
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
        QCOMPARE(&play::Memories(f.form), &f.form.label("Label1", 9));
        QCOMPARE(&play::Worth(f.form), &f.form.label("Label1", 10));
        QCOMPARE(&play::Dimension(f.form), &f.form.label("Label1", 19));
        QCOMPARE(play::counterRead(play::Memories(f.form)), 100.0);
        QCOMPARE(play::counterRead(play::Worth(f.form)), 100.0);
        QCOMPARE(play::counterRead(play::Dimension(f.form)), 0.0);
    }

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
        const runtime::PicturePtr& figure = f.form.imageBox("Image8").picture();
        QVERIFY(figure);
        QCOMPARE(figure->handle(), f.form.imageBox("Image7", 0).picture()->handle());
        QVERIFY(figure->handle() != f.form.imageBox("Image7", 1).picture()->handle());
        // Identical pictures, still two objects: the strike tells its phase by them.
        QVERIFY(f.form.imageBox("Image7", 1).picture()->handle()
                != f.form.imageBox("Image7", 4).picture()->handle());
    }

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
        f.form.CCells[26] = 6;
        f.form.Ctov();
        QVERIFY(f.form.VCells == before);
        QCOMPARE(f.form.VCells[26], 3);
    }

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
        f.form.unload();
        f.harness.advance(0);
        f.form.show();
        verifyFreshGame(f.form);
    }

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
        play::counterWrite(worth, play::counterRead(worth) + change);
        QCOMPARE(QString::fromStdString(worth.caption()), written);
        QCOMPARE(play::counterRead(worth), readBack);
    }
};

QTEST_MAIN(Form1LoadTest)
#include "form1_load_test.moc"
