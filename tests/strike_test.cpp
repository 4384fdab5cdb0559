// The strike in virtual time: its three frames, the hit and its scores, the
// combo window and colour, and the flashes on the drawing surface's pixels.
#include "support/strike_game.h"

#include <QList>
#include <QString>
#include <QTest>

#include <cstdint>

namespace {

using play::Form1;
using runtime::Image;
using testing_support::StrikeGame;
using testing_support::SurfaceRecorder;
using testing_support::TargetCell;
using testing_support::isBlackBorder;
using testing_support::isBlackRectangle;
using testing_support::showsSqueezed;
namespace keys = runtime::keys;

// The lowest byte is red, then green, then blue. 0x0000FFFF is therefore red and green together,
// and 0x00FF0000 is blue alone.
constexpr runtime::Colour yellow = 0x0000FFFF;  // &H0000FFFF&
constexpr runtime::Colour blue = 0x00FF0000;    // &H00FF0000&

}  // namespace

class StrikeTest : public QObject {
    Q_OBJECT

private slots:
    // Memories and worth both start at 100. Stages 1 to 3 add 200, 400 and 600 to memories; a bomb
    // takes 30 from worth and a red heart adds 15. Only mushrooms raise the combo count.
    void hitActsByTheCodeInTheTargetPlace_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("memories");
        QTest::addColumn<QString>("worth");
        QTest::addColumn<int>("comboCount");
        QTest::addColumn<QList<int>>("emptied");
        QTest::newRow("stage-1 mushroom") << 1 << "300" << "100" << 1 << QList<int>{5};
        QTest::newRow("stage-2 mushroom") << 2 << "500" << "100" << 1 << QList<int>{5};
        QTest::newRow("stage-3 mushroom") << 3 << "700" << "100" << 1 << QList<int>{5};
        QTest::newRow("bomb") << 4 << "100" << "70" << 0 << QList<int>{5};
        QTest::newRow("red heart") << 5 << "100" << "115" << 0 << QList<int>{5};
        QTest::newRow("grey heart, its slice but place 0")
            << 6 << "100" << "100" << 0 << QList<int>{5, 4, 8, 11, 14, 17, 20, 23, 26};
        QTest::newRow("empty place") << 0 << "100" << "100" << 0 << QList<int>{};
        QTest::newRow("unknown code 7") << 7 << "100" << "100" << 0 << QList<int>{};
        QTest::newRow("unknown code -1") << -1 << "100" << "100" << 0 << QList<int>{};
    }

    void hitActsByTheCodeInTheTargetPlace()
    {
        QFETCH(int, code);
        QFETCH(QString, memories);
        QFETCH(QString, worth);
        QFETCH(int, comboCount);
        QFETCH(QList<int>, emptied);

        StrikeGame game;
        game.passFirstSecond();
        // Every other place holds a stage-2 mushroom, so a place emptied by mistake shows up as 0
        // instead of 2.
        game.fill(view::CellStage2);
        game.place(TargetCell, static_cast<std::int16_t>(code));
        game.strike();

        QCOMPARE(game.memories(), memories);
        QCOMPARE(game.worth(), worth);
        QCOMPARE(game.form().ComboCount, comboCount);
        QCOMPARE(game.comboCaption(), QString::number(comboCount));
        const Form1& form = game.form();
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot) {
            // An emptied place must be 0; otherwise the target keeps its code, as the unknown
            // codes do, and the rest keep the 2 they were filled with.
            const int expected = emptied.contains(slot) ? 0 : slot == TargetCell ? code : 2;
            QCOMPARE(form.VCells[slot], expected);
        }
        for (int slot = 0; slot < view::CellArray::placeCount; ++slot)
            QCOMPARE(form.CCells[slot], form.VCells[slot == 0 ? 24 : slot == 24 ? 0 : slot]);
        QCOMPARE(form.CCells[26], 0);
    }

    // The gain is 200 × stage + 100 × (n - 1). The fourth mushroom at stage 3 gives 600 + 300 =
    // 900, and the tenth at stage 1 gives 200 + 900 = 1100.
    void nthMushroomOfOneWindowScoresStagePointsAndBonus_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("gain");
        QTest::newRow("first, stage 1: no bonus") << 1 << 1 << 200;
        QTest::newRow("first, stage 3: no bonus") << 3 << 1 << 600;
        QTest::newRow("second, stage 1") << 1 << 2 << 300;
        QTest::newRow("third, stage 2") << 2 << 3 << 600;
        QTest::newRow("fourth, stage 3") << 3 << 4 << 900;
        QTest::newRow("tenth, stage 1") << 1 << 10 << 1100;
    }

    void nthMushroomOfOneWindowScoresStagePointsAndBonus()
    {
        QFETCH(int, stage);
        QFETCH(int, n);
        QFETCH(int, gain);

        StrikeGame game;
        game.passFirstSecond();
        // Builds up the combo with the first n - 1 mushrooms, none at all when n is 1. Reading
        // memories after them leaves only the last hit in the difference.
        game.strikeMushrooms(n - 1);
        const double before = game.memories().toDouble();
        game.strikeMushrooms(1, static_cast<std::int16_t>(stage));

        QCOMPARE(game.memories().toDouble() - before, double(gain));
        QCOMPARE(game.form().ComboCount, n);
    }

    void mushroomAfterTheWindowHasEndedStartsAgainWithoutBonus()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.strikeMushrooms(3);
        // A strike ends 100 ms after its hit, so a further 1000 ms is sure to pass the end of the
        // window, which lies 1000 ms after the last hit.
        game.advance(1000);
        QCOMPARE(game.form().ComboCount, 0);

        game.strikeMushrooms(1);
        QCOMPARE(game.memories(), "1200");  // 100 + 200 + 300 + 400, then 200 alone
        QCOMPARE(game.form().ComboCount, 1);
    }

    void itemOrEmptyPlaceBetweenMushroomsNeitherEndsNorRestartsTheWindow_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("bomb") << 4;
        QTest::newRow("red heart") << 5;
        QTest::newRow("grey heart") << 6;
        QTest::newRow("empty place") << 0;
    }

    void itemOrEmptyPlaceBetweenMushroomsNeitherEndsNorRestartsTheWindow()
    {
        QFETCH(int, code);
        {
            StrikeGame game;
            game.passFirstSecond();
            game.strikeMushrooms(1);
            game.place(TargetCell, static_cast<std::int16_t>(code));
            game.strike();
            // Read after the item's strike, so only the second mushroom counts: 200 points and the
            // bonus of 100 that proves the combo was still running.
            const double before = game.memories().toDouble();
            game.strikeMushrooms(1);
            QCOMPARE(game.memories().toDouble() - before, 300.0);
            QCOMPARE(game.form().ComboCount, 2);
        }
        {
            // Mushroom hit at 1200; the other hit at 1800 must not carry the
            // window past 2200.
            StrikeGame game;
            game.passFirstSecond();
            game.strikeMushrooms(1);
            // The first strike runs from 1000 to 1300, so this wait ends at 1600 and the next hit
            // falls at 1800. That strike is over at 1900, and 299 ms more gives 2199, the last
            // moment of the first mushroom's window.
            game.advance(300);
            game.place(TargetCell, static_cast<std::int16_t>(code));
            game.strike();
            QCOMPARE(game.form().ComboCount, 1);
            game.advance(299);
            QCOMPARE(game.form().ComboCount, 1);
            game.advance(1);
            QCOMPARE(game.form().ComboCount, 0);
            QVERIFY(!game.form().timer("Timer3").isEnabled());
        }
    }

    // Follows one combo to the millisecond. The second hit at 1500 turns the display yellow; it
    // goes back to blue at 1700 and is hidden at 2500. Both delays run from that hit: 200 ms for
    // the colour and 1000 ms for the window.
    void comboDisplayShowsFromTheSecondMushroomAndGoesOneSecondAfterTheLast()
    {
        StrikeGame game;
        game.passFirstSecond();
        QVERIFY(game.comboHidden());

        game.strikeMushrooms(1);  // hit at 1200
        QCOMPARE(game.form().ComboCount, 1);
        QCOMPARE(game.comboCaption(), "1");
        QVERIFY(game.comboHidden());
        QVERIFY(game.form().timer("Timer3").isEnabled());

        game.press(keys::Space);  // hit at 1500
        // Placed after the key press but before the second tick, which is when the target is read.
        game.place(TargetCell, view::CellStage1);
        game.advance(200);
        QCOMPARE(game.comboCaption(), "2");
        QVERIFY(game.comboShown());
        QCOMPARE(game.comboColour(), yellow);
        game.advance(199);
        QCOMPARE(game.comboColour(), yellow);
        game.advance(1);
        QCOMPARE(game.comboColour(), blue);
        QVERIFY(!game.form().timer("Timer4").isEnabled());

        game.advance(799);
        QVERIFY(game.comboShown());
        QCOMPARE(game.form().ComboCount, 2);
        game.advance(1);
        QVERIFY(game.comboHidden());
        QCOMPARE(game.form().ComboCount, 0);
        QVERIFY(!game.form().timer("Timer3").isEnabled());
        // The end of the window hides the display and clears the count but does not rewrite the
        // caption.
        QCOMPARE(game.comboCaption(), "2");
    }

    // With no key pressed, the display shows its design caption and colour, and the window that
    // began at load hides it at exactly 1000 ms.
    void designComboDisplayShowsForTheFirstSecondOnly()
    {
        StrikeGame game;
        QCOMPARE(game.comboCaption(), "9");
        QCOMPARE(game.comboColour(), blue);
        QVERIFY(game.comboShown());
        game.advance(999);
        QVERIFY(game.comboShown());
        game.advance(1);
        QVERIFY(game.comboHidden());
        QCOMPARE(game.form().ComboCount, 0);
        QVERIFY(!game.form().timer("Timer3").isEnabled());
    }

    void strikeInTheFirstSecondReplacesTheDesignCount_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("hiddenAt");
        // A strike on an empty place writes the real count, 0, over the design caption but does
        // not touch the window, which still ends 1000 ms after load. A mushroom hit at 200 moves
        // the end to 1200.
        QTest::newRow("empty place: the window from load goes on") << 0 << "0" << 1000;
        QTest::newRow("mushroom: the window runs from the hit") << 1 << "1" << 1200;
    }

    void strikeInTheFirstSecondReplacesTheDesignCount()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(int, hiddenAt);

        StrikeGame game;
        game.place(TargetCell, static_cast<std::int16_t>(code));
        game.strike();
        QCOMPARE(game.comboCaption(), caption);
        QVERIFY(game.comboShown());
        QCOMPARE(game.comboColour(), blue);
        // The strike has used up 300 ms, so this stops 1 ms before the expected end: 699 ms more
        // gives 999 for the empty place, and 899 more gives 1199 for the mushroom.
        game.advance(hiddenAt - 300 - 1);
        QVERIFY(game.comboShown());
        game.advance(1);
        QVERIFY(game.comboHidden());
    }

    // What counts is the place under the crosshair at the second tick, not at the key press.
    // Moving right carries place 4 to 5 and place 5 to 15; moving left brings 15 back to 5. In the
    // last column, -1 means that the mushroom was hit and none is left.
    void moveBetweenTheTicksChangesWhatIsHit_data()
    {
        QTest::addColumn<int>("mushroomAt");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("memories");
        QTest::addColumn<int>("mushroomLeftAt");
        QTest::newRow("right brings place 4 under the crosshair")
            << 4 << int(keys::Right) << "300" << -1;
        QTest::newRow("right carries place 5 away to 15") << 5 << int(keys::Right) << "100" << 15;
        QTest::newRow("left brings the hidden place 15") << 15 << int(keys::Left) << "300" << -1;
        QTest::newRow("up leaves place 5 where it is") << 5 << int(keys::Up) << "300" << -1;
    }

    void moveBetweenTheTicksChangesWhatIsHit()
    {
        QFETCH(int, mushroomAt);
        QFETCH(int, key);
        QFETCH(QString, memories);
        QFETCH(int, mushroomLeftAt);

        StrikeGame game;
        game.passFirstSecond();
        // With the field empty but for one mushroom, the final loop can tell exactly where it
        // ended up.
        game.fill(view::CellEmpty);
        game.place(mushroomAt, view::CellStage1);
        game.press(keys::Space);
        game.tick();
        game.press(static_cast<std::int16_t>(key));
        // The first tick painted a flash and the move painted the field again over it, so the
        // surface is black before the hit is even decided.
        QVERIFY2(isBlackRectangle(game.surface().image()), "the move's repaint wipes the flash");
        game.tick();

        QCOMPARE(game.memories(), memories);
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot)
            QCOMPARE(game.form().VCells[slot], slot == mushroomLeftAt ? 1 : 0);
    }

    void growthTickBetweenTheTicksAgesWhatIsHit()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.fill(view::CellEmpty);
        game.place(TargetCell, view::CellStage1);
        game.form().timer("Timer1").setEnabled(true);  // ticks at 5000
        // From 1000 this leads to 4850. The strike's first tick at 4950 comes before the growth
        // tick at 5000 and its second, the hit, at 5050 after it.
        game.advance(3850);
        game.press(keys::Space);  // strike ticks at 4950 and 5050
        game.tick();
        QCOMPARE(game.figureHandle(), game.frameHandle(1));
        // The mushroom is still at stage 1 here; the growth tick that makes it stage 2 falls
        // between this tick and the next.
        QCOMPARE(game.form().VCells[TargetCell], 1);
        game.tick();

        QCOMPARE(game.memories(), "500");  // a stage-2 mushroom: 100 + 400
        QCOMPARE(game.form().VCells[TargetCell], 0);
    }

    // A strike itself does not end the game when worth drops below zero: 7 - 30 = -23, then a
    // heart gives -23 + 15 = -8, and a mushroom still scores its 200.
    void bombBelowZeroWorthLeavesTheGameRunning()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.form().label("Label1", 10).setCaption("7");
        game.place(TargetCell, view::CellBomb);
        game.strike();
        QCOMPARE(game.worth(), "-23");
        QVERIFY(game.form().isLoaded());
        QVERIFY(!game.form().timer("Timer2").isEnabled());

        game.place(TargetCell, view::CellHeart);
        game.strike();
        QCOMPARE(game.worth(), "-8");
        game.strikeMushrooms(1);
        QCOMPARE(game.memories(), "300");
    }

    void windowOf328MushroomsEndsWithABonusOf32700()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.strikeMushrooms(327);
        QCOMPARE(game.memories(), "5395600");  // 100 + 327 × 200 + 100 × (0 + … + 326)
        // The 328th mushroom has 327 before it, so its bonus is 100 × 327 = 32,700, the last one
        // that still fits in a signed 16-bit number, whose top is 32,767.
        game.strikeMushrooms(1);
        QCOMPARE(game.memories(), "5428500");  // + 200 + 32,700
        QCOMPARE(game.form().ComboCount, 328);
        QCOMPARE(game.comboCaption(), "328");
    }

    void windowOf400MushroomsScoresEveryBonusInFull()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.strikeMushrooms(328);
        // The 329th bonus is 100 × 328 = 32,800, the first above 32,767. It must be paid in full,
        // so the sum has to be worked out in a wider type than the count's.
        game.strikeMushrooms(1);
        QCOMPARE(game.memories(), "5461500");  // + 200 + 32,800
        game.strikeMushrooms(71);
        QCOMPARE(game.memories(), "8060100");  // 100 + 400 × 200 + 100 × (0 + … + 399)
        QCOMPARE(game.form().ComboCount, 400);
        QCOMPARE(game.comboCaption(), "400");
        QVERIFY(game.comboShown());
    }

    void comboCountStopsAtTheTopOfItsRange()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.strikeMushrooms(1);
        // Set by hand, since the real way here would take tens of thousands of strikes. The
        // mushroom before it has opened the window, so the next hit goes on from this count.
        game.form().ComboCount = 32766;
        game.strikeMushrooms(1);
        QCOMPARE(game.form().ComboCount, 32767);
        QCOMPARE(game.memories(), "3277100");  // 300 + 200 + 3,276,600
        game.strikeMushrooms(1);
        QCOMPARE(game.form().ComboCount, 32767);
        QCOMPARE(game.comboCaption(), "32767");
        // The count cannot rise further, but the hit still pays for it: 3,277,100 + 200 + 100 ×
        // 32,766 = 6,553,900, the same gain as the hit before.
        QCOMPARE(game.memories(), "6553900");
    }

    void figureStepsThroughItsFramesByPictureIdentity()
    {
        StrikeGame game;
        game.passFirstSecond();
        // Frames 1 and 4 must be different pictures, or the steps below could not be told apart by
        // handle.
        QVERIFY(game.frameHandle(1) != game.frameHandle(4));
        QCOMPARE(game.figureHandle(), game.frameHandle(0));

        game.press(keys::Space);
        // The key press only starts the strike; the figure does not change until the first tick.
        QCOMPARE(game.figureHandle(), game.frameHandle(0));
        game.tick();
        QCOMPARE(game.figureHandle(), game.frameHandle(1));
        game.tick();
        QCOMPARE(game.figureHandle(), game.frameHandle(4));
        QVERIFY(game.form().timer("Timer2").isEnabled());
        game.tick();
        QCOMPARE(game.figureHandle(), game.frameHandle(0));
        QVERIFY(!game.form().timer("Timer2").isEnabled());
        // A fourth tick must do nothing, as the strike's timer stopped at the third.
        game.tick();
        QCOMPARE(game.figureHandle(), game.frameHandle(0));
    }

    void secondSpacePressNeitherRepeatsNorRestartsTheStrike_data()
    {
        QTest::addColumn<int>("pressedAt");
        QTest::newRow("before the first tick") << 50;
        QTest::newRow("between the first and second tick") << 150;
        QTest::newRow("between the second and third tick") << 250;
    }

    void secondSpacePressNeitherRepeatsNorRestartsTheStrike()
    {
        QFETCH(int, pressedAt);

        StrikeGame game;
        game.passFirstSecond();
        game.place(TargetCell, view::CellStage1);
        game.press(keys::Space);
        // The strike ticks 100, 200 and 300 ms after the press. Going on to 600 leaves time for a
        // second strike, even one started by the press at 250, to reach its hit at 450.
        for (int elapsed = 50; elapsed <= 600; elapsed += 50) {
            game.advance(50);
            if (elapsed == pressedAt)
                game.press(keys::Space);
            // A press that restarted the strike would delay the hit: from 50 to 250, or from 150
            // to 350. Memories of 300 at exactly 200 rule that out.
            if (elapsed == 200) {
                QCOMPARE(game.memories(), "300");
                game.place(TargetCell, view::CellStage1);  // would be hit by a repeat
            }
            if (elapsed == 300) {
                QCOMPARE(game.figureHandle(), game.frameHandle(0));
                QVERIFY(!game.form().timer("Timer2").isEnabled());
            }
        }
        QCOMPARE(game.memories(), "300");
        QCOMPARE(game.form().VCells[TargetCell], 1);
        QCOMPARE(game.figureHandle(), game.frameHandle(0));
    }

    void firstFlashIsSqueezedIntoItsRectangle()
    {
        StrikeGame game;
        game.passFirstSecond();
        const Image& flash = game.frameImage(2);
        QCOMPARE(flash.width(), 74);
        QCOMPARE(flash.height(), 32);
        // The rectangle must be black beforehand, so that whatever shows in it later was painted
        // by the strike.
        QVERIFY(isBlackRectangle(game.surface().image()));

        game.press(keys::Space);
        game.tick();
        QVERIFY(!isBlackRectangle(game.surface().image()));
        QVERIFY(showsSqueezed(game.surface().image(), flash));
        QVERIFY2(isBlackBorder(game.surface().image()), "nothing is painted around it");
    }

    void secondFlashIsPaintedAndWipedByTheRepaint()
    {
        StrikeGame game;
        game.passFirstSecond();
        game.fill(view::CellEmpty);
        game.place(TargetCell, view::CellStage3);
        const Image& first = game.frameImage(2);
        const Image& second = game.frameImage(3);
        game.press(keys::Space);
        game.tick();
        // The first tick must not show the second flash yet, and this also shows that the
        // comparison can tell the two pictures apart.
        QVERIFY(!showsSqueezed(game.surface().image(), second));

        // The second flash is painted and wiped within one tick, so the surface afterwards never
        // shows it. The recorder has to be in place before the tick to catch each paint, and its
        // first frame must be the flash.
        SurfaceRecorder recorder(game.surface());
        game.tick();
        QVERIFY(!recorder.frames.empty());
        QVERIFY2(showsSqueezed(recorder.frames.front(), second), "the second flash comes first");
        QVERIFY(!showsSqueezed(recorder.frames.front(), first));
        QVERIFY2(isBlackRectangle(game.surface().image()), "the tail's repaint wipes it");
        QCOMPARE(game.memories(), "700");

        const Image afterTick = game.surface().image();
        // Drower() paints the field once more. An unchanged image means that the tick had already
        // ended with that same repaint and left nothing on top of it.
        game.form().Drower();
        QVERIFY2(game.surface().image() == afterTick, "the repaint is the tick's last paint");
    }
};

QTEST_MAIN(StrikeTest)
#include "strike_test.moc"
