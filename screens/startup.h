// The start of the program: its three forms, and the title form first.
#pragma once

#include "runtime/program.h"

namespace screens {

// Adds the game, title and result forms and opens the program with the
// title form alone.
void start(runtime::Program& program);

}  // namespace screens
