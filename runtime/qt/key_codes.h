// Qt's keys as the window system's virtual-key codes and shift states.
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace runtime::qt {

// 0 for a key that has no virtual-key code of its own.
std::int16_t virtualKeyCode(const QKeyEvent& event);
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace runtime::qt
