// A program for tests with real windows: virtual time, a seeded source, the
// real image set and Qt windows (offscreen under the suite), with lookups of
// the windows and widgets that a player would see.
#pragma once

#include "runtime/program.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/qt/qt_windows.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <cstdint>

namespace testing_support {

class WindowedHarness {
public:
    runtime::Program& program() { return program_; }
    runtime::VirtualClock& clock() { return clock_; }
    runtime::PictureSource& pictures() { return pictures_; }
    void advance(std::int64_t ms) { clock_.advance(ms); }

private:
    runtime::VirtualClock clock_;
    runtime::SeededRandom random_{20261221};
    runtime::qt::ResourcePictures pictures_;
    runtime::qt::QtWindowSystem windows_;
    // Last, so that it goes first: its forms' windows go before the window system.
    runtime::Program program_{{clock_, random_, pictures_, &windows_}};
};

inline QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows << widget;
    }
    return windows;
}

// The one visible window with this title, or none.
inline QWidget* windowTitled(const QString& title)
{
    QWidget* found = nullptr;
    for (QWidget* window : visibleWindows()) {
        if (window->windowTitle() == title) {
            if (found)
                return nullptr;
            found = window;
        }
    }
    return found;
}

template <class WidgetType>
WidgetType* childWithText(QWidget* window, const QString& text)
{
    for (WidgetType* child : window->findChildren<WidgetType*>()) {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}

}  // namespace testing_support
