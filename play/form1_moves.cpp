// The KeyDown handler of Picture1 and the four moves, one ring-turning routine over the ring tables.
#include "play/form1.h"

#include "play/ring_tables.h"
#include "runtime/keys.h"

#include <array>

namespace play {

namespace {

struct ArrowKey {
    std::int16_t keyCode;
    void (Form1::*move)();
};

// Tested in this order; space comes after them.
constexpr std::array arrowKeys{
    ArrowKey{runtime::keys::Up, &Form1::MoveU},
    ArrowKey{runtime::keys::Down, &Form1::MoveD},
    ArrowKey{runtime::keys::Left, &Form1::MoveL},
    ArrowKey{runtime::keys::Right, &Form1::MoveR},
};

// One step of the ring, in place: Hold takes the held slot, each slot from the
// held one backwards takes its predecessor's code, and the slot after the held
// one takes Hold.
void turnRing(CellArray& cells, const Ring& ring, std::int16_t& hold)
{
    const auto slotAt = [&ring](int at) {
        return ring.slots[static_cast<std::size_t>((at + ringLength) % ringLength)];
    };
    const int heldAt = positionIn(ring, ring.held);
    hold = cells[slotAt(heldAt)];
    for (int at = heldAt; at > heldAt - (ringLength - 1); --at)
        cells[slotAt(at)] = cells[slotAt(at - 1)];
    cells[slotAt(heldAt + 1)] = hold;
}

void turn(Form1& form, const SphereMove& move)
{
    CellArray& cells = move.array == TurnedArray::CCells ? form.CCells : form.VCells;
    for (const Ring& ring : move.rings)
        turnRing(cells, ring, form.Hold);
    if (move.array == TurnedArray::CCells)
        form.Ctov();
    else
        form.Vtoc();
}

}  // namespace

void Form1::MoveU()
{
    turn(*this, sphereMove("MoveU"));
}

void Form1::MoveD()
{
    turn(*this, sphereMove("MoveD"));
}

void Form1::MoveL()
{
    turn(*this, sphereMove("MoveL"));
}

void Form1::MoveR()
{
    turn(*this, sphereMove("MoveR"));
}

// Only the key code counts; the shift state is never read.
void Form1::Picture1_KeyDown(std::int16_t& keyCode, std::int16_t&)
{
    for (const ArrowKey& arrow : arrowKeys) {
        if (keyCode == arrow.keyCode) {
            (this->*arrow.move)();
            Drower();
            return;
        }
    }
    // Set without testing it: a strike that runs goes on from its frame.
    if (keyCode == runtime::keys::Space)
        timer("Timer2").setEnabled(true);
}

}  // namespace play
