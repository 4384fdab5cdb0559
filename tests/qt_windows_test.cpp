// The run time's Qt side: a small form opens as a real window, paints, takes
// keys and clicks, ticks on precise Qt timers and closes by its close box;
// the Windows faces map to the installed Japanese ones.
#include "runtime/keys.h"
#include "runtime/program.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/qt_clock.h"
#include "runtime/qt/qt_windows.h"
#include "runtime/qt/widgets.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "support/test_form.h"
#include "support/windowed_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

using namespace runtime;
using testing_support::MadePictures;
using testing_support::TestForm;
using testing_support::windowTitled;

namespace {

// Searches the whole tree below the window, not only direct children, and returns the first object
// of the wanted type, or null when there is none. The window itself must not be null. Where
// several widgets share a type, as the labels do, the one returned is just the first found, so a
// test that needs a particular label compares texts itself.
template <class WidgetType>
WidgetType* childOf(QWidget* window)
{
    for (QObject* child : window->findChildren<QObject*>()) {
        if (auto* widget = dynamic_cast<WidgetType*>(child))
            return widget;
    }
    return nullptr;
}

}  // namespace

// Qt Test runs the private slots in turn, and a slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row. Apart from the timer and font tests,
// each test builds its own Fixture, so no window or handler is carried from one test or row to the
// next.
class QtWindowsTest : public QObject {
    Q_OBJECT

    // The window system outlives the program, whose forms' windows go first.
    struct Fixture {
        // Declared first because the program takes its address; members are destroyed in reverse
        // order, so it is also the last to go.
        qt::QtWindowSystem windows;
        testing_support::TestProgram test{&windows};
        Program& program = test.program;
        MadePictures& pictures = test.pictures;
        // Adding the form does not show it. Tests that need handlers set onBind first and then
        // call show() themselves.
        TestForm& form = program.add<TestForm>();
    };

private slots:
    // Runs once before the first test, so the substitutions are in place before a form or a font
    // test asks for a face.
    void initTestCase() { qt::installFontSubstitutions(); }

    void aFormOpensAsAFixedWindowWithItsControlsAtTheirPlaces()
    {
        Fixture f;
        f.form.show();
        QWidget* window = windowTitled("試験");
        QVERIFY(window);
        // A pixel is 15 twips: 3000 / 15 = 200 and 2100 / 15 = 140.
        QCOMPARE(window->size(), QSize(200, 140));  // 3000 x 2100 twips
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);

        auto* button = childOf<QPushButton>(window);
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(20, 100, 80, 25));
        QCOMPARE(button->text(), QString("押す"));
        // Focus arrives with window activation, through the event loop, so this polls instead of
        // checking once.
        QTRY_VERIFY(button->hasFocus());  // tab index 0
    }

    void paintOnTheSurfaceShowsBeneathTheControlsPlacedOnIt()
    {
        Fixture f;
        f.form.show();
        PictureBox& surface = f.form.pictureBox("Surface");
        // As large as the surface itself, so painting it at (0, 0) leaves no back colour showing.
        Image green(100, 80, 0xFF00FF00u);
        const Picture picture(green, PictureKind::Bitmap);
        surface.paintPicture(picture, 0, 0);

        QWidget* window = windowTitled("試験");
        // grab() renders the window and its children into a pixmap, so the shot holds the controls
        // in their stacking order.
        const QImage shot = window->grab().toImage();
        // The surface lies at (20, 10); the white overlay label at (10, 10) inside it.
        QCOMPARE(shot.pixelColor(20 + 90, 10 + 70), QColor(0, 255, 0));
        // Scans one row, 5 pixels below the label's top edge: 10 for the surface, 10 for the
        // label, 5 inside it. One pixel that is not green is enough, so the check does not depend
        // on the exact shape of the label's text.
        bool overlayDrawn = false;
        for (int x = 30; x < 70; ++x)
            overlayDrawn |= shot.pixelColor(x, 10 + 10 + 5) != QColor(0, 255, 0);
        QVERIFY(overlayDrawn);
        // Outside the surface the form is black.
        QCOMPARE(shot.pixelColor(5, 5), QColor(0, 0, 0));
    }

    void keysReachTheSurfaceAsVirtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        // The shift column is a bit set: 1 for Shift, 2 for Control, 4 for Alt. The code column
        // holds Windows virtual key codes, such as 37 for the left arrow.
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 37 << 0;
        QTest::newRow("up with shift") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 38 << 1;
        QTest::newRow("right with control") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 39 << 2;
        QTest::newRow("down with alt") << int(Qt::Key_Down) << int(Qt::AltModifier) << 40 << 4;
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 32 << 0;
        QTest::newRow("a letter") << int(Qt::Key_Q) << int(Qt::NoModifier) << 81 << 0;
        // Qt normally uses Tab to move the focus between widgets; this row requires that the
        // surface gets it as a key press.
        QTest::newRow("tab stays a key") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 9 << 0;
        // A key without a code still calls the handler, with 0, so two presses must be recorded
        // here as well.
        QTest::newRow("a key with no code") << int(Qt::Key_VolumeUp) << int(Qt::NoModifier) << 0 << 0;
    }

    void keysReachTheSurfaceAsVirtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        Fixture f;
        std::vector<std::pair<int, int>> received;
        // The handler goes in through onBind, set before show(), and writes down both arguments of
        // each key press.
        f.form.onBind = [&](TestForm& form) {
            form.pictureBox("Surface").onKeyDown = [&](std::int16_t& keyCode, std::int16_t& state) {
                received.emplace_back(keyCode, state);
            };
        };
        f.form.show();
        auto* surface = childOf<qt::SurfaceWidget>(windowTitled("試験"));
        QVERIFY(surface);
        // keyClick sends a press and a release, keyPress only a press. Together they must give
        // exactly two records, which also shows that a release does not call onKeyDown.
        QTest::keyClick(surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyPress(surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers), -1);
        // Holding a modifier down is a key press of its own.
        std::erase_if(received, [](const auto& press) { return press.first >= 16 && press.first <= 18; });
        // Two equal entries, one for each press sent above.
        const std::vector<std::pair<int, int>> expected(2, {code, shift});
        QCOMPARE(received, expected);
    }

    void buttonsAreClickedByMouseSpaceAndEnterOnlyWhileEnabled()
    {
        Fixture f;
        int clicks = 0;
        f.form.onBind = [&](TestForm& form) { form.commandButton("Button").onClick = [&] { ++clicks; }; };
        f.form.show();
        auto* button = childOf<QPushButton>(windowTitled("試験"));
        // Four ways to press the button, each worth one click. Return and Enter are separate keys
        // in Qt, so both are tried.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        QCOMPARE(clicks, 4);
        // Disabling goes through the model's control, and the next line checks that the state has
        // reached the Qt widget. The count must then stay at 4.
        f.form.commandButton("Button").setEnabled(false);
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 4);
    }

    void aLabelIsClickedAnywhereInsideItsBox()
    {
        Fixture f;
        int clicks = 0;
        f.form.onBind = [&](TestForm& form) { form.label("Caption", 3).onClick = [&] { ++clicks; }; };
        f.form.show();
        auto* label = childOf<qt::LabelWidget>(windowTitled("試験"));
        QVERIFY(label);
        QWidget* window = windowTitled("試験");
        // The form has several labels, so the one behind Caption 3 is found by its text, "100".
        // Exactly one may match, or the click below could land on the wrong label.
        QList<qt::LabelWidget*> labels;
        for (QObject* child : window->findChildren<QObject*>())
            if (auto* l = dynamic_cast<qt::LabelWidget*>(child); l && l->text() == "100")
                labels.push_back(l);
        QCOMPARE(labels.size(), 1);
        // Qt Test clicks the centre of a widget by default. This point is in the last pixel
        // column, one pixel below the top, so the label must react over its full box and not only
        // around its text.
        QTest::mouseClick(labels.front(), Qt::LeftButton, {}, QPoint(labels.front()->width() - 1, 1));
        QCOMPARE(clicks, 1);
    }

    void captionsAndEnabledStatesAreAccessible()
    {
        Fixture f;
        f.form.show();
        QWidget* window = windowTitled("試験");
        auto* button = childOf<QPushButton>(window);
        // The same interface is asked again after the button is disabled, so it has to report the
        // widget's current state and not a copy taken when it was made.
        QAccessibleInterface* buttonAccess = QAccessible::queryAccessibleInterface(button);
        QVERIFY(buttonAccess);
        QCOMPARE(buttonAccess->text(QAccessible::Name), QString("押す"));
        QVERIFY(!buttonAccess->state().disabled);
        f.form.commandButton("Button").setEnabled(false);
        QVERIFY(buttonAccess->state().disabled);

        f.form.label("Caption", 3).setCaption("-23");
        for (QObject* child : window->findChildren<QObject*>()) {
            auto* label = dynamic_cast<qt::LabelWidget*>(child);
            // Looking for the new text also proves that setCaption reached the widget. Success
            // returns from inside the loop; falling out of it means that no label shows "-23".
            if (!label || label->text() != "-23")
                continue;
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(access->text(QAccessible::Name), QString("-23"));
            return;
        }
        QFAIL("the label's new caption is not shown");
    }

    void theCloseBoxUnloadsTheFormAndEndsTheProgram()
    {
        Fixture f;
        f.form.show();
        QWidget* window = windowTitled("試験");
        // close() returns false when the close event was refused. The model unloads the form
        // itself, and Qt is not left to close the window.
        QVERIFY(window->close() == false);  // the form decides, and goes
        QVERIFY(!f.form.isLoaded());
        QVERIFY(f.program.hasEnded());
        // This reads the window after the unload, so the widget must be hidden at once but not yet
        // destroyed.
        QVERIFY(!window->isVisible());
    }

    void unloadInsideAWidgetsOwnEventLeavesNoDanglingWidget()
    {
        Fixture f;
        // The click handler unloads the form while the button is still delivering its mouse
        // release. Destroying the button right there would make Qt return into a dead object, so
        // the deletion has to wait.
        f.form.onBind = [&](TestForm& form) { form.commandButton("Button").onClick = [&form] { form.unload(); }; };
        f.form.show();
        // A QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching the dead button.
        QPointer<QPushButton> button = childOf<QPushButton>(windowTitled("試験"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!f.form.isLoaded());
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand. The null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(button.isNull());
    }

    void preciseQtTimersTickTheirControls()
    {
        SeededRandom random(9);
        MadePictures pictures;
        // Real time instead of a virtual clock, and no window system. The clock is declared before
        // the program that uses it and so outlives it.
        qt::QtClock clock;
        Program program({clock, random, pictures, nullptr});
        TestForm& form = program.add<TestForm>();
        int ticks = 0;
        form.onBind = [&](TestForm& f) {
            f.timer("Fast").setInterval(5);
            f.timer("Fast").onTimer = [&] {
                if (++ticks == 3)
                    f.unload();  // from inside its own tick
            };
        };
        form.show();
        // Runs the event loop until the third tick, for at most two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 2000);
        // Six more intervals of 5 ms: a timer that survived the unload would raise the count above
        // 3.
        QTest::qWait(30);
        QCOMPARE(ticks, 3);
    }

    void windowsFacesMapToTheInstalledJapaneseFaces_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("pixels");
        // Pixels are points at 96 dots per inch, that is points * 96 / 72: 20.25 gives 27, 14.25
        // gives 19 and 6 gives 8. The rows need the IPA fonts to be installed.
        QTest::newRow("proportional gothic") << "ＭＳ Ｐゴシック" << 20.25 << "IPAPGothic" << 27;
        QTest::newRow("proportional mincho") << "ＭＳ Ｐ明朝" << 14.25 << "IPAPMincho" << 19;
        QTest::newRow("gothic") << "ＭＳ ゴシック" << 14.25 << "IPAGothic" << 19;
        QTest::newRow("small fonts") << "Small Fonts" << 6.0 << "IPAPGothic" << 8;
        QTest::newRow("large mincho") << "ＭＳ Ｐ明朝" << 72.0 << "IPAPMincho" << 96;
    }

    void windowsFacesMapToTheInstalledJapaneseFaces()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, installed);
        QFETCH(int, pixels);
        // The description holds only a view of these bytes, so they need a name and must live as
        // long as it does.
        const QByteArray utf8 = face.toUtf8();
        const FontDescription description{.face = std::string_view(utf8.constData(), utf8.size()),
                                          .points = points, .weight = 700, .charset = 128};
        const QFont font = qt::fontFor(description);
        // QFontInfo tells which font was really chosen, while QFont would only repeat the family
        // asked for.
        QCOMPARE(QFontInfo(font).family(), installed);
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(QFontInfo(font).bold());
        QCOMPARE(qt::lineHeight(font), pixels);
    }

    // The captions in the default face were laid out for these widths.
    void theDefaultFaceFitsTheCaptionsLaidOutInIt_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("twips");
        QTest::newRow("score heading") << "幸せな思い出" << 1050;
        QTest::newRow("worth heading") << "俺の価値" << 720;
        QTest::newRow("level heading") << "精神次元" << 720;
        QTest::newRow("password note") << "パスワードはスコアを証明するのに必要な物です。人に教えない様にしましょう。" << 6000;
        QTest::newRow("gate label") << "ボタンを始動。" << 1095;
    }

    void theDefaultFaceFitsTheCaptionsLaidOutInIt()
    {
        QFETCH(QString, caption);
        QFETCH(int, twips);
        const QFont font = qt::defaultFont();
        QCOMPARE(QFontInfo(font).family(), QString("IPAPGothic"));
        QCOMPARE(qt::lineHeight(font), 12);
        const int width = QFontMetrics(font).horizontalAdvance(caption);
        // At 15 twips to the pixel, the caption must fit its box and leave no more than 12 pixels,
        // one line height, unused. For 1050 twips the width may be 58 to 70 pixels; a narrower
        // result would point to a different face or size.
        QVERIFY2(width <= twips / 15 && width >= twips / 15 - 12, qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(QtWindowsTest)
#include "qt_windows_test.moc"
