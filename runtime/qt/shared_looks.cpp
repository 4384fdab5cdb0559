#include "runtime/qt/shared_looks.h"

#include "runtime/form.h"
#include "runtime/qt/images.h"

#include <QApplication>
#include <QPixmap>

namespace runtime::qt {

const QIcon& SharedLooks::icon(const Form& form)
{
    const std::string_view name = form.description().icon;
    auto found = icons_.find(name);
    if (found == icons_.end()) {
        QIcon made;
        if (form.icon())
            made = QIcon(QPixmap::fromImage(wrap(form.icon()->image()).copy()));
        found = icons_.emplace(name, std::move(made)).first;
    }
    return found->second;
}

const QPalette& SharedLooks::buttonPalette(Colour backColour)
{
    auto found = buttonPalettes_.find(backColour);
    if (found == buttonPalettes_.end()) {
        QPalette palette = QApplication::palette();
        // Every role set: a widget then takes this palette as it is, without
        // resolving a copy of its own that would bear a new cache key.
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
                const auto colourRole = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
            }
        }
        palette.setColor(QPalette::Window, toQColor(backColour));
        found = buttonPalettes_.emplace(backColour, std::move(palette)).first;
    }
    return found->second;
}

}  // namespace runtime::qt
