// The game form: the sphere's cells, the counters held in captions, and the
// handlers of its keys and four timers.
#pragma once

#include "runtime/form.h"
#include "runtime/program.h"
#include "view/cells.h"
#include "view/drower.h"

#include <cstdint>

namespace play {

using view::CellArray;

class Form1 final : public runtime::Form {
public:
    explicit Form1(runtime::Program& program);

    // The form's variables, fresh at every load. The Load event makes the arrays anew.
    CellArray VCells;
    CellArray CCells;
    std::int16_t Hold = 0;
    std::int16_t ComboCount = 0;

    void Ctov();
    void Vtoc();
    void MoveU();
    void MoveD();
    void MoveL();
    void MoveR();
    void Drower();
    void Borning();

    // Event handlers.
    void Form_Load() override;
    void Picture1_KeyDown(std::int16_t& keyCode, std::int16_t& shift);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

protected:
    void bindEvents() override;

private:
    // The end-of-game test, the last step of every growth tick.
    void endGameIfWorthless();

    view::SpriteSet sprites_;
};

}  // namespace play
