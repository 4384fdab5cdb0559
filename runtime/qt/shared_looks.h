// What every window of the program shares, made once. Qt's style and icon
// caches key their drawings by the palette and the icon; a palette or an icon
// made anew for every window would add entries that are never met again, and
// the caches would fill game after game.
#pragma once

#include "runtime/colour.h"

#include <QIcon>
#include <QPalette>

#include <map>
#include <string_view>

namespace runtime {
class Form;
}

namespace runtime::qt {

class SharedLooks {
public:
    // The icon of the form's windows, one per picture name.
    const QIcon& icon(const Form& form);
    // The application's palette with `backColour` as its window colour, so
    // that a button's outline blends into the form it lies on.
    const QPalette& buttonPalette(Colour backColour);

private:
    std::map<std::string_view, QIcon> icons_;
    std::map<Colour, QPalette> buttonPalettes_;
};

}  // namespace runtime::qt
