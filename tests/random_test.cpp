// The random sources: values in [0, 1), reseeding that mixes the clock in,
// and the deterministic sources that tests replay.
#include "runtime/random.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace runtime;

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void drawsLieInTheUnitInterval()
    {
        ClockSeededRandom random;
        for (int i = 0; i < 100000; ++i) {
            random.reseedFromClock();
            const float value = random.next();
            QVERIFY(value >= 0.0f && value < 1.0f);
        }
    }

    // A growth pass reseeds before each of up to 27 draws within microseconds:
    // a clock that has not moved must not make the draws repeat.
    void reseedingFromAClockThatHasNotMovedStillGivesFreshDraws()
    {
        ClockSeededRandom random([] { return std::uint64_t{1234567}; });
        std::set<float> seen;
        int heads = 0;
        constexpr int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            random.reseedFromClock();
            const float value = random.next();
            seen.insert(value);
            heads += value < 0.5f ? 1 : 0;
        }
        QVERIFY(seen.size() > draws * 99 / 100);
        // A fair coin over 20000 throws: within five standard deviations (about 354).
        QVERIFY(std::abs(heads - draws / 2) < 354);
    }

    void twoGeneratorsOnDifferentClocksDiffer()
    {
        ClockSeededRandom first([] { return std::uint64_t{1}; });
        ClockSeededRandom second([] { return std::uint64_t{2}; });
        int same = 0;
        for (int i = 0; i < 100; ++i) {
            first.reseedFromClock();
            second.reseedFromClock();
            same += first.next() == second.next() ? 1 : 0;
        }
        QVERIFY(same < 5);
    }

    void aSeededSourceReplaysExactly()
    {
        SeededRandom one(42);
        SeededRandom other(42);
        for (int i = 0; i < 1000; ++i) {
            one.reseedFromClock();
            QCOMPARE(one.next(), other.next());
        }
        QCOMPARE(one.reseeds(), 1000);
        QCOMPARE(other.reseeds(), 0);
    }

    void aScriptedSourceHandsOutItsValuesInTurn()
    {
        ScriptedRandom random({0.0f, 0.5f, 0.9999f});
        QCOMPARE(random.next(), 0.0f);
        QCOMPARE(random.next(), 0.5f);
        QCOMPARE(random.next(), 0.9999f);
        QCOMPARE(random.next(), 0.0f);
        QCOMPARE(random.draws(), 4);
        ScriptedRandom empty({});
        QCOMPARE(empty.next(), 0.0f);
    }
};

QTEST_GUILESS_MAIN(RandomTest)
#include "random_test.moc"
