// Timers on the virtual clock: ticks once per interval, and the rules for
// switching them off and on and changing their interval, also inside a tick.
#include "runtime/program.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "support/test_form.h"

#include <QTest>

#include <string>
#include <vector>

using namespace runtime;
using testing_support::MadePictures;
using testing_support::TestForm;

// Every test builds its own Fixture, so the clock starts at zero and no tick carries over;
// comparing the whole list checks the order, the times and the absence of extra ticks.
class TimerTest : public QObject {
    Q_OBJECT

    struct Fixture : testing_support::TestProgram {
        TestForm& form = program.add<TestForm>();
        std::vector<std::string> ticks;  // "Fast@100", in order

        Fixture()
        {
            // Set before show(), so that the handlers are in place when the form binds its events.
            // Capturing `name` by value is enough, as it points to a string literal that outlives
            // the loop.
            form.onBind = [this](TestForm& f) {
                for (const char* name : {"Fast", "Slow"}) {
                    f.timer(name).onTimer = [this, name] {
                        ticks.push_back(std::string(name) + "@" + std::to_string(clock.now()));
                    };
                }
            };
            form.show();
        }
        Timer& fast() { return form.timer("Fast"); }
        Timer& slow() { return form.timer("Slow"); }
    };

private slots:
    void anEnabledTimerTicksOncePerInterval()
    {
        Fixture f;
        f.clock.advance(99);
        QVERIFY(f.ticks.empty());
        f.clock.advance(1);
        // One advance spans two ticks, and each handler reads its own due time from the clock, not
        // the final 350.
        f.clock.advance(250);
        QCOMPARE(f.ticks, (std::vector<std::string>{"Fast@100", "Fast@200", "Fast@300"}));
    }

    void aDisabledTimerNeverTicks()
    {
        Fixture f;
        f.fast().setEnabled(false);
        f.clock.advance(5000);
        QVERIFY(f.ticks.empty());
    }

    void offThenOnStartsAFullIntervalAnew()
    {
        Fixture f;
        f.clock.advance(70);
        f.fast().setEnabled(false);
        // The 70 ms already counted are dropped: the new interval runs from 70 to 170, so nothing
        // fires at 100.
        f.fast().setEnabled(true);
        f.clock.advance(99);
        QVERIFY(f.ticks.empty());
        f.clock.advance(1);
        QCOMPARE(f.ticks, (std::vector<std::string>{"Fast@170"}));
    }

    void switchingOnARunningTimerLeavesItsCountAlone()
    {
        Fixture f;
        for (int i = 0; i < 9; ++i) {
            f.clock.advance(10);
            // If this restarted the count, the last call at 90 would put the tick off to 190 and
            // the list would stay empty.
            f.fast().setEnabled(true);  // as a held key repeats
        }
        f.clock.advance(10);
        QCOMPARE(f.ticks, (std::vector<std::string>{"Fast@100"}));
    }

    void offInsideItsOwnTickStopsIt()
    {
        Fixture f;
        // Replaces the handler bound by the fixture, so ticks are recorded without a time.
        f.fast().onTimer = [&] {
            f.ticks.push_back("tick");
            f.fast().setEnabled(false);
        };
        f.clock.advance(1000);
        QCOMPARE(f.ticks, (std::vector<std::string>{"tick"}));
    }

    void anIntervalSetInsideItsOwnTickHoldsFromThatTick()
    {
        Fixture f;
        f.fast().onTimer = [&] {
            f.ticks.push_back(std::to_string(f.clock.now()));
            // The next tick is timed with the new interval: 100, then 80, 60 and 40 later. The
            // fourth tick leaves 20, and the clock stops at 280, before that runs out.
            f.fast().setInterval(f.fast().interval() - 20);
        };
        f.clock.advance(100 + 80 + 60 + 40);
        QCOMPARE(f.ticks, (std::vector<std::string>{"100", "180", "240", "280"}));
        QCOMPARE(f.fast().interval(), 20);
    }

    // At a tie, the tick that was scheduled first fires first.
    void dueTicksFireInTimeOrder()
    {
        Fixture f;
        f.slow().setInterval(250);
        f.slow().setEnabled(true);
        f.clock.advance(500);
        // At 500 both are due: Slow was scheduled at 250 and Fast at 400, so Slow comes first.
        QCOMPARE(f.ticks, (std::vector<std::string>{"Fast@100", "Fast@200", "Slow@250", "Fast@300",
                                                    "Fast@400", "Slow@500", "Fast@500"}));
    }

    void aTimerOfAnUnloadedFormTicksNoMore()
    {
        Fixture f;
        f.clock.advance(100);
        f.form.unload();
        f.clock.advance(10000);
        QCOMPARE(f.ticks, (std::vector<std::string>{"Fast@100"}));
        // The program's only form is gone, which ends the program too.
        QVERIFY(f.program.hasEnded());
    }
};

// No GUI application is needed, since the fixture passes no window system.
QTEST_GUILESS_MAIN(TimerTest)
#include "timer_test.moc"
