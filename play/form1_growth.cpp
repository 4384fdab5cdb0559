// The growth tick of Timer1: the growth pass Borning, then the speed-up with
// the level, then the end-of-game test.
#include "play/counters.h"
#include "play/form1.h"
#include "runtime/conversions.h"
#include "runtime/random.h"

#include <cmath>
#include <cstdint>

namespace play {

namespace {

constexpr int sowingNeedsMoreEmptyThan = 14;
constexpr int lowestSownSlot = 21;
constexpr double worthDrainedPerStage3 = 3;
constexpr std::int32_t fastestInterval = 500;
constexpr std::int32_t intervalStep = 20;
constexpr std::int32_t levelZeroInterval = 5000;

// A draw of n: reseed, then u in [0, 1) scaled and rounded down in single
// precision. The result stays a float, so that no source value can overflow an integer.
float drawOf(runtime::RandomSource& random, int n)
{
    random.reseedFromClock();
    const float u = random.next();
    return std::floor(u * static_cast<float>(n));
}

// The sowing draw of 30: 0 to 26 a stage-1 mushroom, then one value for each item.
std::int16_t sownBy(float r, std::int16_t code)
{
    if (r < 27)
        return view::CellStage1;
    if (r == 27)
        return view::CellBomb;
    if (r == 28)
        return view::CellHeart;
    if (r == 29)
        return view::CellGreyHeart;
    return code;
}

int emptyPlaces(const CellArray& cells)
{
    int count = 0;
    for (int place = 0; place < CellArray::placeCount; ++place)
        count += cells[place] == view::CellEmpty ? 1 : 0;
    return count;
}

}  // namespace

void Form1::Borning()
{
    runtime::RandomSource& random = program().random();
    // Taken once: what this pass sows does not lower it.
    const int emptyCount = emptyPlaces(VCells);
    for (int slot = 0; slot < CellArray::slotCount; ++slot) {
        std::int16_t& cell = VCells[slot];
        switch (cell) {
        case view::CellEmpty:
            if (emptyCount > sowingNeedsMoreEmptyThan) {
                // Slots below 21 draw too, though the draw has no effect there.
                const float r = drawOf(random, 30);
                if (slot >= lowestSownSlot)
                    cell = sownBy(r, cell);
            }
            break;
        case view::CellStage1:
            cell = view::CellStage2;
            break;
        case view::CellStage2:
            cell = drawOf(random, 2) == 0 ? view::CellStage2 : view::CellStage3;
            break;
        case view::CellStage3:
            counterWrite(Worth(*this), counterRead(Worth(*this)) - worthDrainedPerStage3);
            break;
        case view::CellBomb:
        case view::CellHeart:
        case view::CellGreyHeart:
            if (drawOf(random, 5) == 0)
                cell = view::CellEmpty;
            break;
        default:
            break;
        }
    }
    Vtoc();
    pictureBox("Picture1").clear();
    Drower();
}

void Form1::Timer1_Timer()
{
    Borning();
    runtime::Timer& timer1 = timer("Timer1");
    if (timer1.interval() > fastestInterval) {
        timer1.setInterval(timer1.interval() - intervalStep);
        const std::int32_t difference = levelZeroInterval - timer1.interval();
        counterWrite(Dimension(*this), runtime::roundDown(static_cast<double>(difference) / 10));
    }
    endGameIfWorthless();
}

}  // namespace play
