// The title and result forms through the model: the road from the title to a
// game, to the result form and back, the gate of the result form's buttons,
// quitting, and the close box in every state.
#include "play/counters.h"
#include "runtime/keys.h"
#include "screens/startup.h"
#include "support/harness.h"
#include "support/screens_road.h"

#include <QTest>

#include <cstdint>

namespace {

using namespace testing_support;

// The interval of the game's Timer1 at the start of a game, in the unit that harness.advance()
// takes. Advancing by it lets one growth tick pass.
constexpr std::int64_t growthInterval = 4000;

// The program as it opens: the title form alone, at time 0.
struct Opened {
    // Must come before the reference below, which is taken from it.
    Harness harness;
    runtime::Program& program = harness.program();

    Opened() { screens::start(program); }

    runtime::Form& form(const char* name) { return program.form(name); }
    bool isEnabled(const char* button) { return form("Form3").commandButton(button).isEnabled(); }
    // A game lost at its next growth tick.
    void loseTheGame()
    {
        // The game's state is kept in captions, so writing -1 into the worth is enough to lose.
        // The loss is only noticed at a growth tick, hence the advance by a full interval.
        play::Worth(form("Form1")).setCaption("-1");
        harness.advance(growthInterval);
    }
    // Starts from the title form; from another form there is no start button to click.
    void reachTheResult()
    {
        clickStart(program);
        loseTheGame();
    }
};

}  // namespace

// Each test opens a program of its own and goes through the forms by clicking, as a user would.
// loadedFormNames() then tells which form is loaded, and a single name in it also proves that the
// form before was unloaded.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramOpensWithTheTitleFormAloneItsButtonFirstInTabOrder()
    {
        Opened opened;
        QCOMPARE(loadedFormNames(opened.program), "Form2");
        runtime::Control* focused = opened.form("Form2").firstFocusable();
        QVERIFY(focused);
        QCOMPARE(focused->name(), "Command1");
        // No timer of the game runs: time passes and nothing changes.
        opened.harness.advance(10 * growthInterval);
        QCOMPARE(loadedFormNames(opened.program), "Form2");
    }

    void theStartButtonShowsAFreshGameAndUnloadsTheTitle()
    {
        Opened opened;
        clickStart(opened.program);
        QCOMPARE(loadedFormNames(opened.program), "Form1");
        // The values of a fresh game: 100, 100 and 0. The test for a second game expects the same
        // three.
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 9), "100");
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 10), "100");
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 19), "0");
        QVERIFY(opened.form("Form1").timer("Timer1").isEnabled());
    }

    void aLostGameLeadsToTheResultFormAndBackToASecondFreshGame()
    {
        Opened opened;
        clickStart(opened.program);
        // The first game is changed on purpose, to 106 at Label1(19), so that the checks on the
        // second game would notice anything carried over.
        opened.harness.advance(3 * growthInterval);  // a few ticks: the level has risen
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 19), "106");
        opened.loseTheGame();
        QCOMPARE(loadedFormNames(opened.program), "Form3");
        QCOMPARE(captionOf(opened.program, "Form3", "Label1", 5), "100");

        clickLabel2(opened.program);
        clickAgain(opened.program);
        QCOMPARE(loadedFormNames(opened.program), "Form2");
        QCOMPARE(opened.form("Form2").firstFocusable()->name(), "Command1");

        clickStart(opened.program);
        QCOMPARE(loadedFormNames(opened.program), "Form1");
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 9), "100");
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 10), "100");
        QCOMPARE(captionOf(opened.program, "Form1", "Label1", 19), "0");
        // The interval too must be back at its starting value in the second game.
        QCOMPARE(opened.form("Form1").timer("Timer1").interval(), 4000);
        QVERIFY(!opened.program.hasEnded());
    }

    void theResultButtonsTakeNoClicksUntilLabel2IsClicked()
    {
        Opened opened;
        opened.reachTheResult();
        QVERIFY(!opened.isEnabled("Command2"));
        QVERIFY(!opened.isEnabled("Command4"));
        // Both buttons are disabled, so nothing on the form can take the focus.
        QCOMPARE(opened.form("Form3").firstFocusable(), nullptr);
        // Clicks on the locked buttons must do nothing: the program goes on and the result form
        // stays.
        clickQuit(opened.program);
        clickAgain(opened.program);
        QVERIFY(!opened.program.hasEnded());
        QCOMPARE(loadedFormNames(opened.program), "Form3");

        clickLabel2(opened.program);
        QVERIFY(opened.isEnabled("Command4"));
        QVERIFY(opened.isEnabled("Command2"));
        // Once enabled, Command4 comes first in tab order.
        QCOMPARE(opened.form("Form3").firstFocusable()->name(), "Command4");

        // A second click on Label2 must not act as a switch and lock the buttons again.
        clickLabel2(opened.program);
        QVERIFY(opened.isEnabled("Command4"));
        QVERIFY(opened.isEnabled("Command2"));
        QCOMPARE(loadedFormNames(opened.program), "Form3");
        QCOMPARE(captionOf(opened.program, "Form3", "Label2"), "ボタンを始動。");
    }

    void aLaterResultFormStartsLockedAgain()
    {
        Opened opened;
        opened.reachTheResult();
        clickLabel2(opened.program);
        // Back to the title form, which reachTheResult() needs for the second round.
        clickAgain(opened.program);
        opened.reachTheResult();
        QCOMPARE(loadedFormNames(opened.program), "Form3");
        // The unlocking belonged to the result form that was unloaded, so the new one must be
        // locked again.
        QVERIFY(!opened.isEnabled("Command2"));
        QVERIFY(!opened.isEnabled("Command4"));
        clickQuit(opened.program);
        QVERIFY(!opened.program.hasEnded());
    }

    void command2EndsTheProgramAtOnce()
    {
        Opened opened;
        opened.reachTheResult();
        clickLabel2(opened.program);
        clickQuit(opened.program);
        QVERIFY(opened.program.hasEnded());
        QCOMPARE(opened.program.loadedForms(), 0);
        // Lets time pass after the end, so that a timer still running would get the chance to load
        // a form again.
        opened.harness.advance(10 * growthInterval);
        QCOMPARE(opened.program.loadedForms(), 0);
    }

    void theCloseBoxEndsTheProgramInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("open");
        // Each row names a state and the form that should be loaded in it; the test takes the
        // steps that lead there.
        QTest::newRow("title") << "title" << "Form2";
        QTest::newRow("game") << "game" << "Form1";
        QTest::newRow("game with a strike under way") << "strike" << "Form1";
        QTest::newRow("result, locked") << "locked" << "Form3";
        QTest::newRow("result, open") << "open" << "Form3";
        QTest::newRow("title after a game") << "again" << "Form2";
    }

    void theCloseBoxEndsTheProgramInEveryState()
    {
        QFETCH(QString, state);
        QFETCH(QString, open);
        Opened opened;
        // The conditions build on each other: "again" starts a game, loses it, clicks Label2 and
        // returns to the title, while "locked" stops after the loss.
        if (state != "title")
            clickStart(opened.program);
        if (state == "strike") {
            opened.harness.advance(100);
            // The key goes straight to the picture box's handler, with no modifier held.
            opened.form("Form1").pictureBox("Picture1").keyDown(runtime::keys::Space, 0);
            opened.harness.advance(150);  // between the strike's first and second frame
        }
        if (state == "locked" || state == "open" || state == "again")
            opened.loseTheGame();
        if (state == "open" || state == "again")
            clickLabel2(opened.program);
        if (state == "again")
            clickAgain(opened.program);
        // Makes sure the steps reached the intended form before its close box is tried.
        QCOMPARE(loadedFormNames(opened.program), open);

        // The temporary byte array lives until the end of the whole statement, so the name stays
        // valid during the call.
        opened.form(open.toLatin1().constData()).close();
        QVERIFY(opened.program.hasEnded());
        QCOMPARE(opened.program.loadedForms(), 0);
        // Nothing of the closed form runs again.
        opened.harness.advance(10 * growthInterval);
        QCOMPARE(opened.program.loadedForms(), 0);
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
