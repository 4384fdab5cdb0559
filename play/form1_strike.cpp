// PLACEHOLDER until the strike lands: the strike and combo timers do nothing yet.
#include "play/form1.h"

namespace play {

void Form1::Timer2_Timer() {}
void Form1::Timer3_Timer() {}
void Form1::Timer4_Timer() {}

}  // namespace play
