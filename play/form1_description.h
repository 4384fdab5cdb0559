// The game form's design values: every control of Form1 as it starts each game.
#pragma once

#include "runtime/description.h"

namespace play {

extern const runtime::FormDescription form1Description;

}  // namespace play
