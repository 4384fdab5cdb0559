// The end of a game in virtual time: the growth tick's last step tests worth,
// hands the score and its password to the result form and unloads the game.
#include "play/form1.h"
#include "runtime/keys.h"
#include "screens/startup.h"
#include "support/harness.h"
#include "support/screens_road.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdint>

namespace {

using testing_support::captionOf;
using testing_support::loadedFormNames;

// The slot that Space strikes in a fresh game: strike() puts a code here and relies on the blow
// falling on it.
constexpr int TargetCell = 5;
constexpr std::int64_t firstGrowthTick = 4000;

// A game started from the title form at time 0, so that its growth ticks
// fall at 4000, 7980, ... milliseconds.
class Game {
public:
    // harness_ is declared last, yet as a member it is built before this body runs, so program()
    // can already be used here.
    Game()
    {
        screens::start(program());
        testing_support::clickStart(program());
    }

    runtime::Program& program() { return harness_.program(); }
    play::Form1& form1() { return static_cast<play::Form1&>(program().form("Form1")); }

    // Labels 9 and 10 of Form1 hold the counters themselves as text, so a caption set here is the
    // value the game works with at its next tick.
    void setWorth(const QString& caption) { setCaption(10, caption); }
    void setMemories(const QString& caption) { setCaption(9, caption); }
    QString worth() { return captionOf(program(), "Form1", "Label1", 10); }
    QString memories() { return captionOf(program(), "Form1", "Label1", 9); }
    QString score() { return captionOf(program(), "Form3", "Label1", 5); }
    QString password() { return captionOf(program(), "Form3", "Label1", 8); }
    QString loaded() { return loadedFormNames(program()); }

    // Vtoc() carries the new code over to CCells, so that both arrays know of it. Slot 26 is the
    // exception: Vtoc() does not copy it, and the code stays in VCells alone.
    void place(int slot, std::int16_t code)
    {
        form1().VCells[slot] = code;
        form1().Vtoc();
    }
    void pressSpace() { form1().pictureBox("Picture1").keyDown(runtime::keys::Space, 0); }
    // Space, then the strike's three ticks: the hit lands at the second.
    void strike(std::int16_t code)
    {
        place(TargetCell, code);
        pressSpace();
        harness_.advance(300);
    }
    // The target is a point in time, not a distance: after two strikes the clock is at 600, so
    // advanceTo(4000) moves it on by 3400. The target must not lie before the present time.
    void advanceTo(std::int64_t ms) { harness_.advance(ms - harness_.clock().now()); }
    // Fits a first game whose clock is still before 4000. Worth is overwritten but memories is
    // left alone, so the score reached so far goes to the result form.
    void endAtTheNextTick()
    {
        setWorth("-1");
        advanceTo(firstGrowthTick);
    }

private:
    void setCaption(int index, const QString& caption)
    {
        form1().label("Label1", index).setCaption(caption.toStdString());
    }

    testing_support::Harness harness_;
};

}  // namespace

class EndOfGameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name without _data and runs that once per row.
    // The rows 0 and -1 stand on either side of the limit.
    void onlyATickThatFindsWorthBelowZeroEndsTheGame_data()
    {
        QTest::addColumn<QString>("worth");
        QTest::addColumn<bool>("ends");
        QTest::newRow("worth 0 goes on") << "0" << false;
        QTest::newRow("worth 1 goes on") << "1" << false;
        QTest::newRow("worth -1 ends") << "-1" << true;
        QTest::newRow("worth -250 ends") << "-250" << true;
    }

    void onlyATickThatFindsWorthBelowZeroEndsTheGame()
    {
        QFETCH(QString, worth);
        QFETCH(bool, ends);
        Game game;
        game.setWorth(worth);
        // One millisecond before the tick the game must still run, even with worth below zero.
        // That pins the end to the tick itself.
        game.advanceTo(firstGrowthTick - 1);
        QCOMPARE(game.loaded(), "Form1");
        game.advanceTo(firstGrowthTick);
        QCOMPARE(game.loaded(), ends ? "Form3" : "Form1");
        // The four hearts present after load cost nothing at this tick, so worth keeps its text.
        if (!ends)
            QCOMPARE(game.worth(), worth);
    }

    // A stage-3 mushroom takes 3 from worth in the growth pass: 2 - 3 = -1 ends the game, 3 - 3 =
    // 0 does not. In the middle row 8 - 9 = -1; if slot 26 were left out, 8 - 6 = 2 would let the
    // game go on.
    void theDrainOfTheGrowthPassEndsTheGameAtThatSameTick_data()
    {
        QTest::addColumn<QString>("worth");
        QTest::addColumn<QList<int>>("stage3Slots");
        QTest::addColumn<bool>("ends");
        QTest::newRow("2 less 3 on a hidden place") << "2" << QList<int>{13} << true;
        QTest::newRow("8 less 9, slot 26 included") << "8" << QList<int>{0, 19, 26} << true;
        QTest::newRow("3 less 3 leaves 0") << "3" << QList<int>{7} << false;
    }

    void theDrainOfTheGrowthPassEndsTheGameAtThatSameTick()
    {
        QFETCH(QString, worth);
        QFETCH(QList<int>, stage3Slots);
        QFETCH(bool, ends);
        Game game;
        game.setWorth(worth);
        for (const int slot : stage3Slots)
            game.place(slot, view::CellStage3);
        game.advanceTo(firstGrowthTick - 1);
        QCOMPARE(game.loaded(), "Form1");
        game.advanceTo(firstGrowthTick);
        QCOMPARE(game.loaded(), ends ? "Form3" : "Form1");
    }

    // The bomb costs 30, so 20 becomes -10 at 200 milliseconds. The strike itself does not end the
    // game, which stays open until 4000.
    void aBombBetweenTicksEndsTheGameOnlyAtTheNextTick()
    {
        Game game;
        game.setWorth("20");
        game.strike(view::CellBomb);
        QCOMPARE(game.worth(), "-10");
        game.advanceTo(firstGrowthTick - 1);
        QCOMPARE(game.loaded(), "Form1");
        game.advanceTo(firstGrowthTick);
        QCOMPARE(game.loaded(), "Form3");
    }

    // 20 - 30 + 15 = 5. Both strikes are over by 600 milliseconds, and the tick judges the worth
    // it finds, not the low point in between.
    void aRedHeartStruckBeforeTheTickSavesTheGame()
    {
        Game game;
        game.setWorth("20");
        game.strike(view::CellBomb);
        game.strike(view::CellHeart);
        QCOMPARE(game.worth(), "5");
        game.advanceTo(firstGrowthTick);
        QCOMPARE(game.loaded(), "Form1");
    }

    // The numbers in struck are cell codes. Memories starts at 100; a stage-1 mushroom adds 200
    // and a stage-3 mushroom 600.
    void theResultFormShowsMemoriesCharacterForCharacter_data()
    {
        QTest::addColumn<QList<int>>("struck");
        QTest::addColumn<QString>("score");
        QTest::newRow("no mushroom struck") << QList<int>{} << "100";
        QTest::newRow("a stage-1 mushroom") << QList<int>{1} << "300";
        QTest::newRow("a stage-3 mushroom") << QList<int>{3} << "700";
        QTest::newRow("a bomb scores nothing") << QList<int>{4} << "100";
    }

    void theResultFormShowsMemoriesCharacterForCharacter()
    {
        QFETCH(QList<int>, struck);
        QFETCH(QString, score);
        Game game;
        for (const int code : struck)
            game.strike(static_cast<std::int16_t>(code));
        // Read while Form1 is still loaded, so that a wrong count shows up here and not as a
        // copying error below.
        QCOMPARE(game.memories(), score);
        game.endAtTheNextTick();
        QCOMPARE(game.loaded(), "Form3");
        QCOMPARE(game.score(), score);
    }

    // The number is far above 2147483647, so a detour through a 32-bit integer would change both
    // the score and the password.
    void aScoreBeyond32BitsIsCopiedAsItsText()
    {
        Game game;
        game.setMemories("123456789012");
        game.endAtTheNextTick();
        QCOMPARE(game.score(), "123456789012");
        QCOMPARE(game.password(), "34722222433.09375");
    }

    void twoGamesWithTheSameScoreShowTheSamePassword()
    {
        Game game;
        game.strike(view::CellStage1);
        game.endAtTheNextTick();
        const QString first = game.password();
        QCOMPARE(first, "607.84375");

        testing_support::clickLabel2(game.program());
        testing_support::clickAgain(game.program());
        testing_support::clickStart(game.program());
        game.strike(view::CellStage1);
        game.setWorth("-1");
        // The clock runs on from the first game's end at 4000, so the second game's first growth
        // tick falls at 8000. endAtTheNextTick() aims at 4000 and cannot serve here.
        game.advanceTo(2 * firstGrowthTick);
        QCOMPARE(game.loaded(), "Form3");
        // 300 is 100 + 200 again: the second game did not start from the first one's memories.
        QCOMPARE(game.score(), "300");
        QCOMPARE(game.password(), first);
    }

    // The strike's ticks come 100 milliseconds apart. Pressed at 3850, it shows a frame at 3950
    // and would hit at 4050; pressed at 3950, it would show its first frame at 4050. The game ends
    // at 4000 in both cases.
    void aStrikeUnderWayAtTheEndNeverLands_data()
    {
        QTest::addColumn<int>("pressedAt");
        QTest::newRow("first frame shown, hit due after the tick") << 3850;
        QTest::newRow("no frame shown yet") << 3950;
    }

    void aStrikeUnderWayAtTheEndNeverLands()
    {
        QFETCH(int, pressedAt);
        Game game;
        game.setWorth("-1");
        game.place(TargetCell, view::CellStage1);
        game.advanceTo(pressedAt);
        game.pressSpace();
        game.advanceTo(firstGrowthTick);
        QCOMPARE(game.loaded(), "Form3");
        game.advanceTo(firstGrowthTick + 60000);
        QCOMPARE(game.loaded(), "Form3");
        QCOMPARE(game.score(), "100");
        // The pass aged the mushroom; a hit would have emptied its place.
        QCOMPARE(game.form1().VCells[TargetCell], view::CellStage2);
        // The result form is still loaded, and that keeps the program running.
        QVERIFY(!game.program().hasEnded());
    }

    // The rows lie on one line: score * 9 / 32 + 523.46875. For 300 that is 84.375 + 523.46875 =
    // 607.84375. Thirty-seconds have at most five decimals, so the expected texts are exact.
    void thePasswordIsAFractionWithAPointAndNoExponent_data()
    {
        QTest::addColumn<QString>("memories");
        QTest::addColumn<QString>("password");
        QTest::newRow("the starting score") << "100" << "551.59375";
        QTest::newRow("one stage-1 mushroom") << "300" << "607.84375";
        QTest::newRow("a thousand") << "1000" << "804.71875";
        QTest::newRow("a million") << "1000000" << "281773.46875";
        QTest::newRow("a full combo window") << "3276600" << "922067.21875";
        QTest::newRow("ten million less a hundred") << "9999900" << "2812995.34375";
    }

    void thePasswordIsAFractionWithAPointAndNoExponent()
    {
        QFETCH(QString, memories);
        QFETCH(QString, password);
        Game game;
        game.setMemories(memories);
        game.endAtTheNextTick();
        QCOMPARE(game.password(), password);
        // The anchors and the two digit groups rule out a sign, an exponent, a decimal comma and a
        // bare whole number.
        static const QRegularExpression plainFraction(QStringLiteral("^[0-9]+\\.[0-9]+$"));
        QVERIFY(plainFraction.match(game.password()).hasMatch());
        // Readable on the result form: its label is 3495 twips wide at 18 points.
        QVERIFY(game.password().size() <= 16);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included here, after
// the class.
QTEST_MAIN(EndOfGameTest)
#include "end_of_game_test.moc"
