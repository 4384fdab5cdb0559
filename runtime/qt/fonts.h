// The Windows Japanese faces that the form descriptions name, mapped to the
// IPA faces that Debian ships.
#pragma once

#include "runtime/description.h"

#include <QFont>

namespace runtime::qt {

// Registers the Windows face names as substitutes of the installed faces.
// Must run before the first widget is made.
void installFontSubstitutions();

// The run time's default font: proportional, one line 12 pixels high, so
// that the Japanese captions fit the boxes they were laid out for.
QFont defaultFont();

// The font a control's description asks for, at its size in points at 96 dots
// per inch; the default font where it names none.
QFont fontFor(const FontDescription& description);

// The height of one line of `font`, as auto-sized labels take it.
int lineHeight(const QFont& font);

}  // namespace runtime::qt
