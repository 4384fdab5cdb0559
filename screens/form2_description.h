// The title form's design values: nothing in the code changes any of them.
#pragma once

#include "runtime/description.h"

namespace screens {

extern const runtime::FormDescription form2Description;

}  // namespace screens
