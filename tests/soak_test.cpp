// A careless player: random keys at any speed, clicks on anything, time
// jumping on, worth falling and windows closed at any moment, over many
// seeded runs with real offscreen windows. Nothing may crash, leak or break
// the game's invariants.
#include "play/counters.h"
#include "play/form1.h"
#include "runtime/conversions.h"
#include "runtime/program.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/qt_windows.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "screens/startup.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <random>

namespace {

using Dice = std::mt19937;

// Gives 0 to sides - 1, each equally likely. It needs at least one side, since the distribution
// requires its lower bound not to exceed its upper one.
int roll(Dice& dice, int sides)
{
    return std::uniform_int_distribution<int>(0, sides - 1)(dice);
}

// Reads the number and writes it back: the caption passes only if it is exactly the text that the
// runtime itself would write for that value.
bool isWholeNumberText(const std::string& caption)
{
    return runtime::doubleToText(runtime::textToDouble(caption)) == caption;
}

// One player with a whole program of its own. The dice and the game's random source start from the
// same seed but are separate, so the game's draws never shift the player's choices, and a failing
// seed can be played again.
class CarelessPlayer {
public:
    explicit CarelessPlayer(unsigned seed)
        : dice_(seed), random_(seed), program_({clock_, random_, pictures_, &windows_})
    {
        screens::start(program_);
    }

    runtime::Program& program() { return program_; }

    void act()
    {
        // Of twelve faces, four press keys, two let a varying time pass, four do one rarer thing
        // each, and the remaining two advance 100 ms. A varying pause is under 300 ms three times
        // in four, otherwise up to 8999 ms.
        switch (roll(dice_, 12)) {
        case 0: case 1: case 2: case 3: return pressKeys();
        case 4: case 5: return clock_.advance(roll(dice_, 4) == 0 ? roll(dice_, 9000) : roll(dice_, 300));
        case 6: return clickStart();
        case 7: return clickResult();
        case 8: return loseWorth();
        case 9: return closeSomething();
        default: return clock_.advance(100);
        }
    }

    // What must hold whenever no handler runs.
    void checkInvariants()
    {
        if (program_.hasEnded())
            return;
        // The forms replace one another, so between actions exactly one is loaded, whichever it
        // is.
        QCOMPARE(program_.loadedForms(), 1);
        auto& game = static_cast<play::Form1&>(program_.form("Form1"));
        if (!game.isLoaded())
            return;
        for (int slot = 0; slot < 26; ++slot) {
            // The two arrays hold the same codes, but places 0 and 24 are swapped: VCells[0]
            // matches CCells[24], and VCells[24] matches CCells[0]. Slot 26 has no partner, and
            // CCells[26] stays 0.
            const int counterpart = slot == 0 ? 24 : slot == 24 ? 0 : slot;
            QCOMPARE(game.CCells[counterpart], game.VCells[slot]);
        }
        QCOMPARE(game.CCells[26], std::int16_t{0});
        for (int slot = 0; slot < 27; ++slot)
            QVERIFY(game.VCells[slot] >= 0 && game.VCells[slot] <= 6);
        for (const int index : {9, 10, 19})
            QVERIFY(isWholeNumberText(game.label("Label1", index).caption()));
    }

private:
    void pressKeys()
    {
        runtime::Form& game = program_.form("Form1");
        // The inner die picks the size of the outer one: one time in five there are 1 to 60
        // presses, otherwise 1 to 4.
        const int presses = 1 + roll(dice_, roll(dice_, 5) == 0 ? 60 : 4);  // now and then a storm
        // The clock may advance between presses and end the game, so the form is checked again
        // before each one.
        for (int i = 0; i < presses && game.isLoaded(); ++i) {
            // 32 is listed twice, so it comes up in two of six picks and each other code in one.
            static constexpr std::array<std::int16_t, 6> keys{37, 38, 39, 40, 32, 32};
            const std::int16_t code = roll(dice_, 8) == 0 ? static_cast<std::int16_t>(roll(dice_, 256))
                                                          : keys[static_cast<std::size_t>(roll(dice_, 6))];
            game.pictureBox("Picture1").keyDown(code, static_cast<std::int16_t>(roll(dice_, 8)));
            if (roll(dice_, 3) == 0)
                clock_.advance(roll(dice_, 120));
        }
    }

    void clickStart()
    {
        runtime::Form& title = program_.form("Form2");
        if (title.isLoaded())
            title.commandButton("Command1").click();
    }

    void clickResult()
    {
        runtime::Form& result = program_.form("Form3");
        if (!result.isLoaded())
            return;
        // Label2 gets ten chances in sixteen, Command4 five and Command2 one, so most runs go on
        // to another game. Nothing asks first whether the buttons are open, so locked ones are
        // clicked too.
        switch (roll(dice_, 16)) {
        case 0: return result.commandButton("Command2").click();
        case 1: case 2: case 3: case 4: case 5: return result.commandButton("Command4").click();
        default: return result.label("Label2").click();
        }
    }

    // As a bomb would: the next growth tick then ends the game.
    void loseWorth()
    {
        runtime::Form& game = program_.form("Form1");
        if (game.isLoaded() && roll(dice_, 3) == 0)
            play::counterWrite(play::Worth(game), -1 - roll(dice_, 50));
    }

    void closeSomething()
    {
        // One time in sixty, on top of one action in twelve, makes one close in about 720 steps.
        // More would cut the runs too short to get far into a game.
        if (roll(dice_, 60) != 0)
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                window->close();  // the real close box
                // Stop after one window: closing it may end the program and destroy other windows,
                // and the rest of this list would then point at widgets that are gone.
                return;
            }
        }
    }

    Dice dice_;
    runtime::VirtualClock clock_;
    runtime::SeededRandom random_;
    runtime::qt::ResourcePictures pictures_;
    runtime::qt::QtWindowSystem windows_;
    // Built from the four members above it, so it must be declared after them. Being last, it is
    // also destroyed first, while its clock, pictures and windows still exist.
    runtime::Program program_;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { runtime::qt::installFontSubstitutions(); }

    void aCarelessPlayerBreaksNothing_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }

    // When a run ends the program (a close box, the quit button), the next
    // run starts the program afresh, until the steps are used up.
    void aCarelessPlayerBreaksNothing()
    {
        QFETCH(unsigned, seed);
        auto player = std::make_unique<CarelessPlayer>(seed);
        for (int step = 0, run = 0; step < 1000; ++step) {
            if (player->program().hasEnded()) {
                // The old player goes before the new one is made, so two programs never share the
                // application's windows. No event loop runs here, so widgets waiting for deletion
                // must be flushed by hand.
                player.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Each run gets a fresh seed: row 3 goes on with 1003, then 2003. The rows' own
                // seeds stay below 1000, so no two rows meet.
                player = std::make_unique<CarelessPlayer>(seed + 1000 * static_cast<unsigned>(++run));
            }
            player->act();
            player->checkInvariants();
            // A failed QCOMPARE or QVERIFY returns only from the function it stands in, so the
            // loop has to ask whether checkInvariants() failed.
            if (QTest::currentTestFailed())
                return;
        }
        player.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The leak check: once the last program is gone and pending deletions have run, no
        // top-level widget may be left, visible or hidden.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
