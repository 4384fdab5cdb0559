// PLACEHOLDER until the end of a game lands: a game never ends yet.
#include "play/form1.h"

namespace play {

void Form1::endGameIfWorthless() {}

}  // namespace play
