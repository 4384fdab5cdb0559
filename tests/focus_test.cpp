// The keyboard focus on the real windows, through real key events: Tab and
// Shift+Tab go by the tab indexes, and a window activated anew gives the focus
// back to what held it, or else to the first enabled control in tab order.
#include "play/counters.h"
#include "runtime/qt/fonts.h"
#include "screens/startup.h"
#include "support/screens_road.h"
#include "support/windowed_harness.h"

#include <QPushButton>
#include <QTest>

namespace {

using namespace testing_support;

const QString title = QStringLiteral("ポルカニア");
const QString gameOver = QStringLiteral("ゲームオーバー");
const QString again = QStringLiteral("もう一度見つめ直す。");
const QString quit = QStringLiteral("これでよかったんだ、これで・・・");
const QString start = QStringLiteral("はじめてしまう");

// Member order matters: `program` is bound from `harness`, so `harness` must be declared first.
// The constructor body then shows the title form, so a test starts with that window already open.
struct Opened {
    WindowedHarness harness;
    runtime::Program& program = harness.program();

    Opened() { screens::start(program); }

    // The result form, active, with both buttons opened by a real click on Label2.
    QWidget* openTheResult()
    {
        clickStart(program);
        // With -1 written here, moving the harness time on brings up the result form without
        // playing a game out.
        play::Worth(program.form("Form1")).setCaption("-1");
        harness.advance(4000);
        QWidget* window = windowTitled(gameOver);
        // Qt Test's checking macros return without a value and cannot be used here, so a missing
        // or inactive window comes back as null, which callers must verify before using it.
        if (!window || !QTest::qWaitForWindowActive(window))
            return nullptr;
        // Label2 is placed at 240, 2880 twips, which is pixel 16, 192, and is 73 x 17 pixels, so
        // this point lies just inside its top left corner.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(22, 197));
        return window;
    }

    // Another window takes the activation, then the form's window gets it back.
    static bool activateAnew(QWidget* window)
    {
        // Lives until the function returns, so it is still open while the form's window takes the
        // activation back.
        QWidget other;
        other.setWindowTitle(QStringLiteral("他の窓"));
        other.show();
        other.activateWindow();
        // Both halves must hold: unless the form's window has really lost the activation, the step
        // below would change nothing and prove nothing.
        if (!QTest::qWaitForWindowActive(&other) || window->isActiveWindow())
            return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
};

// Keys go to the native window, so Qt itself picks the receiving widget. An unknown key marks the
// test as failed but returns only from here; the caller's loop runs on.
void press(QWidget* window, const QString& key)
{
    if (key == "Tab")
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    else if (key == "Shift+Tab")
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QFAIL(qPrintable("no such key in this test: " + key));
}

// Empty when nothing has the focus, and also when the holder is not a push button.
QString focusedCaption(QWidget* window)
{
    const auto* button = qobject_cast<const QPushButton*>(window->focusWidget());
    return button ? button->text() : QString();
}

}  // namespace

// Qt Test runs initTestCase once, then each test slot, repeated for every row of its `_data`
// partner. Each run builds its own Opened, so no focus or loaded form carries over.
class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { runtime::qt::installFontSubstitutions(); }

    void aClickOnLabel2LeavesTheFocusWhereItWas()
    {
        Opened opened;
        QWidget* result = opened.openTheResult();
        QVERIFY(result);
        QVERIFY(childWithText<QPushButton>(result, again)->isEnabled());
        // Both buttons are disabled in the design, and enabling them by the click must not hand
        // either one the focus.
        QCOMPARE(result->focusWidget(), nullptr);
    }

    // Command4 has tab index 10 and Command2 has 11, although the description lists Command2
    // first, so the rows tell tab order from description order.
    void tabWalksTheOpenedResultButtonsByTabIndex_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Tab: Command4 first") << QStringList{"Tab"} << again;
        QTest::newRow("Tab, Tab: Command2 next") << QStringList{"Tab", "Tab"} << quit;
        QTest::newRow("and Shift+Tab back to Command4") << QStringList{"Tab", "Tab", "Shift+Tab"} << again;
        QTest::newRow("Tab past the last comes round") << QStringList{"Tab", "Tab", "Tab"} << again;
    }

    void tabWalksTheOpenedResultButtonsByTabIndex()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, focused);
        Opened opened;
        QWidget* result = opened.openTheResult();
        QVERIFY(result);
        for (const QString& key : keys)
            press(result, key);
        QCOMPARE(focusedCaption(result), focused);
    }

    void spaceAfterTheFirstTabShowsTheTitleForm()
    {
        Opened opened;
        QWidget* result = opened.openTheResult();
        QVERIFY(result);
        press(result, "Tab");
        // Space clicks the focused Command4, whose handler shows Form2 and unloads Form3; `result`
        // is not used after this.
        QTest::keyClick(result->windowHandle(), Qt::Key_Space);
        QCOMPARE(loadedFormNames(opened.program), "Form2");
        QVERIFY(!opened.program.hasEnded());
        QWidget* titleWindow = windowTitled(title);
        QVERIFY(titleWindow);
        QCOMPARE(focusedCaption(titleWindow), start);
    }

    void aWindowActivatedAnewFocusesWhatHeldItOrTheFirstInTabOrder_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("focused");
        QTest::newRow("nothing held it") << 0 << again;
        QTest::newRow("Command4 held it") << 1 << again;
        // The row that tells restoring from starting over: a fallback to the first in tab order
        // would give Command4.
        QTest::newRow("Command2 held it") << 2 << quit;
    }

    void aWindowActivatedAnewFocusesWhatHeldItOrTheFirstInTabOrder()
    {
        QFETCH(int, tabs);
        QFETCH(QString, focused);
        Opened opened;
        QWidget* result = opened.openTheResult();
        QVERIFY(result);
        for (int i = 0; i < tabs; ++i)
            press(result, "Tab");
        QVERIFY(Opened::activateAnew(result));
        QCOMPARE(focusedCaption(result), focused);
        QCOMPARE(loadedFormNames(opened.program), "Form3");
    }

    void theOneFocusableControlOfTheOtherFormsKeepsTheFocusOnTab_data()
    {
        QTest::addColumn<bool>("game");
        QTest::newRow("title form: Command1") << false;
        QTest::newRow("game form: Picture1") << true;
    }

    void theOneFocusableControlOfTheOtherFormsKeepsTheFocusOnTab()
    {
        QFETCH(bool, game);
        Opened opened;
        if (game)
            clickStart(opened.program);
        // Finds either form, since the game window bears the same title and the title form is
        // unloaded once a game starts.
        QWidget* window = windowTitled(title);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Compared as a pointer because the game form's holder is a picture box, for which
        // focusedCaption would give only an empty string.
        QWidget* holder = window->focusWidget();
        QVERIFY(holder);
        press(window, "Tab");
        press(window, "Shift+Tab");
        QCOMPARE(window->focusWidget(), holder);
        QVERIFY(Opened::activateAnew(window));
        QCOMPARE(window->focusWidget(), holder);
        QCOMPARE(loadedFormNames(opened.program), game ? "Form1" : "Form2");
    }
};

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
