// The result form's design values; only the score and the password labels
// are written at run time, by the end of a game.
#pragma once

#include "runtime/description.h"

namespace screens {

extern const runtime::FormDescription form3Description;

}  // namespace screens
