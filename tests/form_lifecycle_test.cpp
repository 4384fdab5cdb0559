// Forms built from a description: show, Load, unload (also from a form's own
// handler), the end of the program, picture identity and focus.
#include "runtime/program.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "support/test_form.h"

#include <QTest>

using namespace runtime;
using testing_support::MadePictures;
using testing_support::TestForm;

// Drives two forms through load, unload and the end of the program by calls, clicks and a virtual
// clock, then reads the state back. Each test builds its own Fixture, so nothing carries over
// between tests. Controls exist only while a form is loaded, so handlers are attached through
// onBind, set before show. Several tests turn on one rule: when the last loaded form goes, the
// program ends, and a later show has no effect.
class FormLifecycleTest : public QObject {
    Q_OBJECT

    struct Fixture : testing_support::TestProgram {
        // The base class is constructed before these members, so program already exists here.
        // Adding a form does not load it.
        TestForm& first = program.add<TestForm>();
        TestForm& second = program.add<TestForm>();
    };

private slots:
    void showBuildsEveryControlAtItsDesignValuesAndRunsLoadOnce()
    {
        Fixture f;
        QVERIFY(!f.first.isLoaded());
        QVERIFY(f.first.controls().empty());
        // Set before show, because Load is raised during it. A failed QCOMPARE in here returns
        // from the lambda only, and the test goes on.
        f.first.onLoad = [](TestForm& form) {
            // The Load event already sees every control.
            QCOMPARE(QString::fromStdString(form.label("Caption", 3).caption()), "100");
        };
        // The second show finds the form loaded and must neither rebuild the controls nor raise
        // Load again.
        f.first.show();
        f.first.show();
        QCOMPARE(f.first.loads, 1);
        QCOMPARE(f.first.controls().size(), testing_support::testControls.size());
        QCOMPARE(f.first.controls().front()->name(), "Overlay");
        QVERIFY(f.first.timer("Fast").isEnabled());
        QVERIFY(!f.first.timer("Slow").isEnabled());
        QCOMPARE(f.first.timer("Slow").interval(), 1000);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, f.first.label("Caption", 4));
    }

    void aFormShownAfterAnUnloadIsBuiltAnew()
    {
        Fixture f;
        // Keeps the program alive across the unload below; otherwise the later show would do
        // nothing.
        f.second.show();
        f.first.show();
        // Moves a caption and an interval away from their design values, so that kept controls
        // could be told from rebuilt ones.
        f.first.label("Caption", 3).setCaption("-23");
        f.first.timer("Fast").setInterval(20);
        f.first.unload();
        QVERIFY(!f.first.isLoaded());
        QVERIFY(!f.program.hasEnded());  // the second form is still loaded
        f.first.show();
        QCOMPARE(f.first.loads, 2);
        QCOMPARE(QString::fromStdString(f.first.label("Caption", 3).caption()), "100");
        QCOMPARE(f.first.timer("Fast").interval(), 100);
    }

    void unloadFromItsOwnTimerHandlerStopsEveryEvent()
    {
        Fixture f;
        int fastTicks = 0;
        int slowTicks = 0;
        f.first.onBind = [&](TestForm& form) {
            form.timer("Slow").setEnabled(true);
            form.timer("Slow").setInterval(100);  // due with Fast, after it
            // The handler reads its captured form after unload() has emptied controls(), so the
            // closure has to outlive the unload until it returns.
            form.timer("Fast").onTimer = [&form, &fastTicks] {
                ++fastTicks;
                form.unload();
                // Still inside the handler: the controls are not gone yet.
                QVERIFY(form.controls().empty());
            };
            form.timer("Slow").onTimer = [&slowTicks] { ++slowTicks; };
        };
        f.first.show();
        // Spans ten intervals of 100 ms: a Fast timer that survived its unload would count 10
        // instead of 1.
        f.clock.advance(1000);
        QCOMPARE(fastTicks, 1);
        QCOMPARE(slowTicks, 0);
        QVERIFY(f.program.hasEnded());  // that was the last form
    }

    void aHandlerCanHandOverToAnotherFormAndUnloadItself()
    {
        Fixture f;
        f.first.onBind = [&](TestForm& form) {
            form.commandButton("Button").onClick = [&] {
                // Showing comes before unloading so that one form is loaded throughout. The other
                // way round, the unload would end the program and the show would be ignored.
                f.second.show();
                form.unload();
            };
        };
        f.first.show();
        f.first.commandButton("Button").click();
        QVERIFY(!f.first.isLoaded());
        QVERIFY(f.second.isLoaded());
        QVERIFY(!f.program.hasEnded());
    }

    void aDisabledButtonTakesNoClicks()
    {
        Fixture f;
        int clicks = 0;
        f.first.onBind = [&](TestForm& form) { form.commandButton("Button").onClick = [&] { ++clicks; }; };
        f.first.show();
        CommandButton& button = f.first.commandButton("Button");
        button.setEnabled(false);
        button.click();
        QCOMPARE(clicks, 0);
        // The handler stays attached while the button is disabled, so the count of 1 comes from
        // the second click alone.
        button.setEnabled(true);
        button.click();
        QCOMPARE(clicks, 1);
    }

    void endUnloadsEveryFormAndNoHandlerRunsAgain()
    {
        Fixture f;
        int ticks = 0;
        f.first.onBind = [&](TestForm& form) {
            form.timer("Fast").onTimer = [&] { ++ticks; };
            form.commandButton("Button").onClick = [&] { f.program.end(); };
        };
        f.first.show();
        f.second.show();
        f.first.commandButton("Button").click();
        QVERIFY(f.program.hasEnded());
        QCOMPARE(f.program.loadedForms(), 0);
        // Fast would tick ten times in this span if the end had left it running.
        f.clock.advance(1000);
        QCOMPARE(ticks, 0);
        f.first.show();  // a show after the end does nothing
        QVERIFY(!f.first.isLoaded());
    }

    void closingTheLastFormEndsTheProgram()
    {
        Fixture f;
        f.first.show();
        f.second.show();
        f.second.close();
        QVERIFY(!f.program.hasEnded());
        f.first.close();
        QVERIFY(f.program.hasEnded());
    }

    void picturesAreIdentifiedByHandleNotByContent()
    {
        Fixture f;
        // One stored image is loaded twice: the pixels compare equal, yet each load gets its own
        // non-zero handle.
        f.pictures.images["frame"] = Image(3, 3, 0xFF123456u);
        const PicturePtr one = f.program.pictures().load("frame");
        const PicturePtr other = f.program.pictures().load("frame");
        QCOMPARE(one->image(), other->image());
        QVERIFY(one->handle() != other->handle());
        QVERIFY(one->handle() != 0);
    }

    void theFocusGoesToTheFirstFocusableControlInTabOrder()
    {
        Fixture f;
        f.first.show();
        QCOMPARE(f.first.firstFocusable(), &f.first.commandButton("Button"));
        // The choice follows the current enabled state, so a disabled button is passed over for
        // the next candidate.
        f.first.commandButton("Button").setEnabled(false);
        QCOMPARE(f.first.firstFocusable(), &f.first.pictureBox("Surface"));
    }
};

// Runs with a QCoreApplication and needs no display. The moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FormLifecycleTest)
#include "form_lifecycle_test.moc"
