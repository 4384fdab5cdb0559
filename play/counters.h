// The counters live in label captions: one read and one write, used wherever
// a counter changes, so that every caption stays the decimal text of a whole number.
#pragma once

#include "runtime/controls.h"
#include "runtime/form.h"

namespace play {

// The caption converted as a whole and rounded down, in double precision.
double counterRead(const runtime::Label& counter);
// The value's decimal text as the caption: "-23", never " -23" or "-23.0".
void counterWrite(runtime::Label& counter, double value);

// The game form's three counters.
runtime::Label& Memories(const runtime::Form& form1);   // Label1(9), the score
runtime::Label& Worth(const runtime::Form& form1);      // Label1(10), the life
runtime::Label& Dimension(const runtime::Form& form1);  // Label1(19), the level

}  // namespace play
