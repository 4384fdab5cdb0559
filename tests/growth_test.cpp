// The growth tick: sowing, ageing, draining and vanishing in one pass, the
// repaint, the speed-up with the level, and the chances of a real generator.
#include "play/form1.h"
#include "runtime/random.h"
#include "runtime/window_system.h"
#include "support/harness.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using play::Form1;
using testing_support::Harness;
using view::CellArray;

// Checks the growth pass of Form1 by placing codes in VCells, letting a virtual clock reach the
// timer's tick and reading back slots, captions and draw counts. Game sets up the form with a
// chosen random source; a scripted single value makes every draw alike, so outcomes can be worked
// out by hand. A draw scales that value and drops the fraction: 0.5 gives 15 of 30 for sowing and
// 2 of 5 for an item. The last test instead calls Borning directly with real generators and
// compares frequencies with the expected chances.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Stands in for the result form, which the end of a game shows: its score
// and password labels.
constexpr std::array resultControls{
    runtime::ControlDescription{.kind = runtime::ControlKind::Label, .name = "Label1", .index = 5, .caption = "0"},
    runtime::ControlDescription{.kind = runtime::ControlKind::Label, .name = "Label1", .index = 8, .caption = "0"},
};
// Has static storage duration, as does its control array, so both outlive any form built from
// them.
constexpr runtime::FormDescription resultDescription{.name = "Form3", .controls = resultControls};

class ResultForm final : public runtime::Form {
public:
    explicit ResultForm(runtime::Program& program) : Form(program, resultDescription) {}
};

// Sees every change of a control, and notes what the given labels showed at that moment.
class Witness final : public runtime::ControlView {
public:
    // Keeps plain pointers, so the watched labels must still exist whenever refresh runs.
    explicit Witness(std::vector<const runtime::Label*> watched) : watched_(std::move(watched)) {}
    // Adds one entry per refresh, in order, with the captions joined by spaces: two labels showing
    // -4 and 102 give "-4 102". The size of seen is therefore the number of refreshes.
    void refresh() override
    {
        std::string captions;
        for (const runtime::Label* label : watched_)
            captions += (captions.empty() ? "" : " ") + label->caption();
        seen.push_back(captions);
    }
    std::vector<std::string> seen;

private:
    std::vector<const runtime::Label*> watched_;
};

// A random source that fails the test if a value is taken without a reseed first.
class ReseedFirst final : public runtime::RandomSource {
public:
    explicit ReseedFirst(float value) : value_(value) {}
    void reseedFromClock() override { reseeded_ = true; }
    // Counts a draw as unreseeded when no reseed came since the previous one, then clears the
    // flag, so one reseed covers one draw: reseed, next, next gives 2 draws and 1 unreseeded.
    // Nothing is asserted here; the test has to check the counter.
    float next() override
    {
        unreseeded += reseeded_ ? 0 : 1;
        reseeded_ = false;
        ++draws;
        return value_;
    }
    int draws = 0;
    int unreseeded = 0;

private:
    float value_;
    // Starts false, so the very first draw needs a reseed too.
    bool reseeded_ = false;
};

struct Game {
    explicit Game(std::unique_ptr<runtime::RandomSource> source) : harness(std::move(source))
    {
        // Added before the form is shown, so the result form is already there if a game ends
        // during a tick.
        harness.program().add<ResultForm>();
        form.show();
    }
    // The single scripted value serves every draw, however many a pass takes.
    explicit Game(float value) : Game(std::make_unique<runtime::ScriptedRandom>(std::vector{value})) {}

    // The cast is unchecked, so call this only on a Game built from a float; with another source
    // the behaviour is undefined.
    runtime::ScriptedRandom& scripted() { return static_cast<runtime::ScriptedRandom&>(harness.random()); }
    void clear()
    {
        // Also removes the hearts that a fresh game starts with, in slots 4, 12, 18 and 23.
        for (int slot = 0; slot < CellArray::slotCount; ++slot)
            form.VCells[slot] = view::CellEmpty;
        form.Vtoc();
    }
    // Exactly one pass: the first interval is 4000 ms and the second tick is not due before 7980
    // ms.
    void firstTick() { harness.advance(4000); }
    QString worth() const { return QString::fromStdString(form.label("Label1", 10).caption()); }

    // Must stay declared above form, whose initialiser uses it; members are initialised in
    // declaration order.
    Harness harness;
    Form1& form = harness.program().add<Form1>();
};

// Both bounds are inclusive. Any non-empty code counts, including items the test placed itself, so
// a range must be chosen with that in mind.
int sownAmong(const Form1& form, int first, int last)
{
    int sown = 0;
    for (int slot = first; slot <= last; ++slot)
        sown += form.VCells[slot] != view::CellEmpty ? 1 : 0;
    return sown;
}

}  // namespace

// A test with a _data partner runs once per row, and no Game is shared between runs.
class GrowthTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstTickOfAFreshGameSowsEveryEmptySlotFrom21()
    {
        // 0.5: sowing draws 15 (stage 1); an item's draw of 5 is 2 (it stays).
        Game game(0.5f);
        game.firstTick();
        // The four hearts were there from the start and stay. The other slots from 21 up hold a
        // freshly sown stage 1, while the empty ones below 21 remain empty.
        const std::array<std::int16_t, 27> expected{
            0, 0, 0, 0, 5, 0, 0, 0, 0, 0,  // 0 to 9
            0, 0, 5, 0, 0, 0, 0, 0, 5, 0,  // 10 to 19
            0, 1, 1, 5, 1, 1, 1,           // 20 to 26
        };
        for (int slot = 0; slot < CellArray::slotCount; ++slot)
            QCOMPARE(game.form.VCells[slot], expected[static_cast<std::size_t>(slot)]);
        // An unmirrored copy would give 0 here and 1 at index 24. Index 26 stays 0 although VCells
        // 26 was sown, so that slot does not show up in CCells.
        QCOMPARE(game.form.CCells[0], 1);  // VCells 24, mirrored
        QCOMPARE(game.form.CCells[24], 0);
        QCOMPARE(game.form.CCells[26], 0);
        // 23 empty slots and 4 hearts: one draw each, each after a reseed.
        QCOMPARE(game.scripted().draws(), 27);
        QCOMPARE(game.scripted().reseeds(), 27);
    }

    void everyDrawReseedsFirst()
    {
        auto source = std::make_unique<ReseedFirst>(0.5f);
        // Taken before the move, since source is null afterwards. The object itself lives on
        // inside game, so the reference stays valid.
        ReseedFirst& random = *source;
        Game game(std::move(source));
        // Together with the next line this brings ripening and a bomb's draw into the pass beside
        // sowing and hearts: 21 empty slots, 4 hearts, 1 mushroom and 1 bomb make 27 draws.
        game.form.VCells[3] = view::CellStage2;
        game.form.VCells[7] = view::CellBomb;
        game.firstTick();
        QCOMPARE(random.draws, 27);
        QCOMPARE(random.unreseeded, 0);
    }

    void sowingNeedsMoreThanFourteenEmptyPlaces_data()
    {
        QTest::addColumn<int>("bombs");  // in slots 0 up to bombs - 1
        QTest::addColumn<int>("slot26");
        QTest::addColumn<int>("sown");   // among 21 to 26
        QTest::addColumn<int>("draws");
        // Bombs in 0 to 10 leave 15 empty places in 11 to 25, just over the limit. Slot 26 is not
        // counted but still draws: 11 bombs and 16 empty slots make 27.
        QTest::newRow("15 empty sow") << 11 << 0 << 6 << 27;
        // Slots 12 to 25 are 14 empty places, so nothing is sown and only the 12 bombs draw.
        QTest::newRow("14 empty do not") << 12 << 0 << 0 << 12;
        // The 6 here are five sown slots, 21 to 25, and the bomb already in 26.
        QTest::newRow("a full slot 26 does not lower the count") << 11 << 4 << 6 << 27;
        QTest::newRow("an empty slot 26 does not raise it") << 12 << 0 << 0 << 12;
        QTest::newRow("16 empty sow six and leave 10") << 10 << 0 << 6 << 27;
    }

    void sowingNeedsMoreThanFourteenEmptyPlaces()
    {
        QFETCH(int, bombs);
        QFETCH(int, slot26);
        QFETCH(int, sown);
        QFETCH(int, draws);
        Game game(0.5f);
        game.clear();
        for (int slot = 0; slot < bombs; ++slot)
            game.form.VCells[slot] = view::CellBomb;
        game.form.VCells[26] = static_cast<std::int16_t>(slot26);
        game.form.Vtoc();
        game.firstTick();
        QCOMPARE(sownAmong(game.form, 21, 26), sown);
        // The range starts after the last bomb, because sownAmong would count bombs as well.
        QCOMPARE(sownAmong(game.form, bombs, 20), 0);
        QCOMPARE(game.scripted().draws(), draws);
    }

    void slotsBelow21AreNeverSownAndAPassSowsAtMostSix_data()
    {
        QTest::addColumn<float>("value");
        // The values are scaled by 30 and cut: 0.0 gives 0, 0.92 gives 27, 0.95 gives 28 and 0.99
        // gives 29, one row for each kind that can be sown.
        QTest::newRow("stage 1") << 0.0f;
        QTest::newRow("bomb") << 0.92f;
        QTest::newRow("red heart") << 0.95f;
        QTest::newRow("grey heart") << 0.99f;
    }

    void slotsBelow21AreNeverSownAndAPassSowsAtMostSix()
    {
        QFETCH(float, value);
        Game game(value);
        game.clear();
        game.firstTick();
        QCOMPARE(sownAmong(game.form, 0, 20), 0);
        QCOMPARE(sownAmong(game.form, 21, 26), 6);
        QCOMPARE(game.scripted().draws(), 27);  // one per empty slot, though only six count
    }

    void eachSlotMovesAtMostOneStepPerPass_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("after");
        // The extreme a generator below 1 can return. Times 30 it must still cut to 29, and times
        // 5 to 4, rather than round up to a value out of range.
        const float largestBelowOne = std::nextafter(1.0f, 0.0f);
        QTest::newRow("empty, r 0: stage 1, not aged") << 0 << 0.0f << 1;
        // Adding a half before dividing aims at the middle of the step, so rounding cannot tip the
        // draw into a neighbour.
        QTest::newRow("empty, r 26: stage 1") << 0 << 26.5f / 30 << 1;
        // 0.9f is slightly below 0.9, and its exact product with 30 is about 26.9999993. Single
        // precision rounds that to 27, a bomb; a calculation in double would cut to 26 and sow
        // stage 1.
        QTest::newRow("empty, u 0.9: 27 in single precision, a bomb") << 0 << 0.9f << 4;
        QTest::newRow("empty, r 27: bomb") << 0 << 27.5f / 30 << 4;
        QTest::newRow("empty, r 28: red heart") << 0 << 28.5f / 30 << 5;
        QTest::newRow("empty, r 29: grey heart") << 0 << 29.5f / 30 << 6;
        QTest::newRow("empty, u just below 1: grey heart") << 0 << largestBelowOne << 6;
        // 0.5 would also take a stage 2 on to 3, so a result of 2 shows that the slot was handled
        // once.
        QTest::newRow("stage 1 to 2, not 3") << 1 << 0.5f << 2;
        QTest::newRow("stage 2 stays on r 0") << 2 << 0.4f << 2;
        QTest::newRow("stage 2 to 3 on r 1") << 2 << 0.5f << 3;
        QTest::newRow("stage 3 stays") << 3 << 0.0f << 3;
        // Slots 21 and 26 could be sown, and 0.1 would sow stage 1 there, so 0 proves that a slot
        // emptied in this pass waits for a later one.
        QTest::newRow("bomb vanishes on r 0 and is not sown again") << 4 << 0.1f << 0;
        QTest::newRow("bomb stays on r 1") << 4 << 0.2f << 4;
        QTest::newRow("red heart vanishes on r 0") << 5 << 0.0f << 0;
        QTest::newRow("red heart stays on r 4") << 5 << largestBelowOne << 5;
        QTest::newRow("grey heart vanishes on r 0") << 6 << 0.1f << 0;
        QTest::newRow("grey heart stays on r 2") << 6 << 0.5f << 6;
        QTest::newRow("an unknown code stays") << 7 << 0.0f << 7;
        QTest::newRow("a negative code stays") << -1 << 0.0f << -1;
    }

    void eachSlotMovesAtMostOneStepPerPass()
    {
        QFETCH(int, code);
        QFETCH(float, value);
        QFETCH(int, after);
        // The first slot that can be sown, the last slot, and one below the sown range. The rest
        // of the board is empty, so there is always room enough for sowing.
        for (const int slot : {21, 26, 3}) {
            Game game(value);
            game.clear();
            game.form.VCells[slot] = static_cast<std::int16_t>(code);
            game.form.Vtoc();
            game.firstTick();
            // Below 21 an empty slot is never sown.
            const int expected = slot < 21 && code == 0 ? 0 : after;
            QCOMPARE(game.form.VCells[slot], expected);
        }
    }

    void stage3MushroomsDrainThreeEachInOneTick_data()
    {
        // The metatype declaration at the top registers this vector with Qt's type system, on
        // which addColumn and QFETCH rely.
        QTest::addColumn<std::vector<int>>("mushrooms");
        QTest::addColumn<QString>("worth");
        QTest::newRow("none") << std::vector<int>{} << "100";
        QTest::newRow("under the crosshair") << std::vector{5} << "97";
        QTest::newRow("on the hidden half") << std::vector{12, 16, 20} << "91";
        QTest::newRow("in slot 26") << std::vector{26} << "97";
        // Six mushrooms at 3 each take 18 from the starting worth of 100; slot 26 drains like the
        // others.
        QTest::newRow("everywhere") << std::vector{0, 7, 14, 21, 25, 26} << "82";
    }

    void stage3MushroomsDrainThreeEachInOneTick()
    {
        QFETCH(std::vector<int>, mushrooms);
        QFETCH(QString, worth);
        // 0.5 also takes a stage-2 mushroom to stage 3, which drains from the next pass only.
        Game game(0.5f);
        game.clear();
        game.form.VCells[9] = view::CellStage2;
        for (const int slot : mushrooms)
            game.form.VCells[slot] = view::CellStage3;
        game.form.Vtoc();
        game.firstTick();
        QCOMPARE(game.form.VCells[9], view::CellStage3);
        QCOMPARE(game.worth(), worth);
    }

    void worthBelowZeroStillRepaintsAndSpeedsUp()
    {
        Game game(0.5f);
        runtime::Label& worth = game.form.label("Label1", 10);
        runtime::Label& dimension = game.form.label("Label1", 19);
        // Low enough for the first mushroom to take it below zero: 2 - 3 = -1, then -1 - 3 = -4. A
        // single combined subtraction would show only -4.
        worth.setCaption("2");
        game.form.VCells[0] = view::CellStage3;
        game.form.VCells[26] = view::CellStage3;
        game.form.Vtoc();
        // Watched as they change, since the end of the game may unload the form.
        Witness drains({&worth});
        Witness repaints({&worth});
        Witness levels({&worth, &dimension});
        // Attached after the caption was set to 2, so that this write is not recorded.
        worth.setView(&drains);
        game.form.pictureBox("Picture1").setView(&repaints);
        dimension.setView(&levels);
        game.firstTick();
        // One read and write of the caption per mushroom, in slot order.
        QCOMPARE(drains.seen, (std::vector<std::string>{"-1", "-4"}));
        // Guards the next line, since front() on an empty vector is undefined.
        QVERIFY(!repaints.seen.empty());
        // The first repaint already sees the final worth, so both drains come before it.
        QCOMPARE(repaints.seen.front(), "-4");
        // A single entry means the level changed once, after the drains, and that a negative worth
        // did not cut the pass short.
        QCOMPARE(levels.seen, std::vector<std::string>{"-4 102"});
    }

    void theScheduleRunsInVirtualTime()
    {
        // 0.99: only grey hearts are sown, and no item vanishes, so worth never falls.
        Game game(0.99f);
        runtime::Timer& timer1 = game.form.timer("Timer1");
        const runtime::Label& dimension = game.form.label("Label1", 19);
        struct Row {
            int tick;
            std::int64_t elapsed;  // ms since load: 4000 + 3980 + ... for the ticks so far
            int interval;
            const char* level;
        };
        // Tick n falls at 4000n - 10n(n - 1) ms: n = 175 gives 700000 - 304500 = 395500. Until
        // then the interval is 4000 - 20n and the level 100 + 2n; from tick 175 they hold at 500
        // and 450. The rows at 3999 and 395499 stop 1 ms before a tick to pin its exact moment.
        constexpr std::array schedule{
            Row{0, 3999, 4000, "0"},      Row{1, 4000, 3980, "102"},     Row{2, 7980, 3960, "104"},
            Row{174, 395499, 520, "448"}, Row{175, 395500, 500, "450"},  Row{176, 396000, 500, "450"},
            Row{180, 398000, 500, "450"},
        };
        std::int64_t now = 0;
        for (const Row& row : schedule) {
            // Rows hold absolute times while advance takes a span, hence the difference from the
            // previous row.
            game.harness.advance(row.elapsed - now);
            now = row.elapsed;
            QCOMPARE(timer1.interval(), row.interval);
            QCOMPARE(dimension.caption(), row.level);
        }
        // Interval and level no longer change at this point, so the reseed count is what reveals
        // whether a pass ran.
        const int reseeds = game.scripted().reseeds();
        game.harness.advance(499);
        QCOMPARE(game.scripted().reseeds(), reseeds);
        game.harness.advance(1);  // tick 181: a pass, and still no change
        QVERIFY(game.scripted().reseeds() > reseeds);
        QCOMPARE(timer1.interval(), 500);
        QCOMPARE(game.worth(), "100");
    }

    void aRealGeneratorGivesTheDocumentedChances_data()
    {
        QTest::addColumn<bool>("clockSeeded");
        QTest::newRow("seeded") << false;
        // Every draw reseeds, here from the same clock value each time, and the results must still
        // spread out as the chances demand.
        QTest::newRow("reseeded from a clock that stands still") << true;
    }

    // Per pass: eight stage-2 mushrooms, one of each item and 15 empty places,
    // so that slots 21 to 26 are sown.
    void aRealGeneratorGivesTheDocumentedChances()
    {
        QFETCH(bool, clockSeeded);
        std::unique_ptr<runtime::RandomSource> source;
        if (clockSeeded)
            source = std::make_unique<runtime::ClockSeededRandom>([] { return std::uint64_t{86400}; });
        else
            source = std::make_unique<runtime::SeededRandom>(20250101);
        Game game(std::move(source));
        constexpr int passes = 4000;
        std::array<int, 7> sown{};
        int ripened = 0;
        int vanished = 0;
        // The board is reset each time, so every pass is a fresh set of trials and nothing sown
        // earlier affects the counts.
        for (int pass = 0; pass < passes; ++pass) {
            game.clear();
            for (int slot = 0; slot < 8; ++slot)
                game.form.VCells[slot] = view::CellStage2;
            // With this and the next two items, 11 slots are filled and 11 to 25 stay empty: 15
            // places, the fewest that still allow sowing.
            game.form.VCells[8] = view::CellBomb;
            game.form.VCells[9] = view::CellHeart;
            game.form.VCells[10] = view::CellGreyHeart;
            // Called directly, so the clock and the timer's interval play no part.
            game.form.Borning();
            // These slots were empty before the pass, so each code found is the result of one
            // sowing draw. The code serves as the index, and sown has room for 0 to 6.
            for (int slot = 21; slot <= 26; ++slot)
                ++sown[static_cast<std::size_t>(game.form.VCells[slot])];
            for (int slot = 0; slot < 8; ++slot)
                ripened += game.form.VCells[slot] == view::CellStage3 ? 1 : 0;
            for (int slot = 8; slot <= 10; ++slot)
                vanished += game.form.VCells[slot] == view::CellEmpty ? 1 : 0;
        }
        // Within five standard deviations of n p.
        const auto verifyShare = [](const char* what, int count, int trials, double p) {
            const double expected = trials * p;
            // The standard deviation of a binomial count is the root of n p (1 - p). For 24000
            // trials at 27/30 that is about 46.5, so the count may differ from 21600 by some 232.
            const double bound = 5 * std::sqrt(trials * p * (1 - p));
            // A failure returns from the lambda only, so the remaining shares are still checked
            // and reported.
            QVERIFY2(std::abs(count - expected) < bound,
                     qPrintable(QString("%1: %2 of %3, expected %4 ± %5")
                                    .arg(what).arg(count).arg(trials).arg(expected).arg(bound)));
        };
        verifyShare("stage 1 sown", sown[1], 6 * passes, 27.0 / 30);
        verifyShare("bombs sown", sown[4], 6 * passes, 1.0 / 30);
        verifyShare("red hearts sown", sown[5], 6 * passes, 1.0 / 30);
        verifyShare("grey hearts sown", sown[6], 6 * passes, 1.0 / 30);
        // Sowing may neither leave one of these slots empty nor start a mushroom at stage 2 or 3.
        QCOMPARE(sown[0] + sown[2] + sown[3], 0);
        verifyShare("stage 2 to 3", ripened, 8 * passes, 1.0 / 2);
        // The three items are counted together, since each has the same chance: 12000 trials,
        // about 2400 expected.
        verifyShare("items vanished", vanished, 3 * passes, 1.0 / 5);
    }
};

// No GUI application is started; the form and its timer run on the harness alone.
QTEST_GUILESS_MAIN(GrowthTest)
#include "growth_test.moc"
