/*
 * Translates Qt key events into virtual-key codes and shift bits. virtualKeyCode() first settles
 * the keys whose codes follow by arithmetic (digits, letters and function keys), then searches a
 * table for the rest; a key found in neither gives 0.
 */
#include "runtime/qt/key_codes.h"

#include "runtime/keys.h"

#include <array>

namespace runtime::qt {

namespace {

struct KeyMapping {
    int qtKey;
    std::int16_t code;
};

// Two Qt keys may share one code: Key_Backtab, which Qt sends for Shift+Tab, counts as Tab, and
// the keypad's Enter counts as Return.
constexpr std::array keyMappings{
    KeyMapping{Qt::Key_Backspace, keys::Back},     KeyMapping{Qt::Key_Tab, keys::Tab},
    KeyMapping{Qt::Key_Backtab, keys::Tab},        KeyMapping{Qt::Key_Return, keys::Return},
    KeyMapping{Qt::Key_Enter, keys::Return},       KeyMapping{Qt::Key_Shift, keys::Shift},
    KeyMapping{Qt::Key_Control, keys::Control},    KeyMapping{Qt::Key_Alt, keys::Menu},
    KeyMapping{Qt::Key_Pause, 19},                 KeyMapping{Qt::Key_CapsLock, 20},
    KeyMapping{Qt::Key_Escape, keys::Escape},      KeyMapping{Qt::Key_Space, keys::Space},
    KeyMapping{Qt::Key_PageUp, 33},                KeyMapping{Qt::Key_PageDown, 34},
    KeyMapping{Qt::Key_End, 35},                   KeyMapping{Qt::Key_Home, 36},
    KeyMapping{Qt::Key_Left, keys::Left},          KeyMapping{Qt::Key_Up, keys::Up},
    KeyMapping{Qt::Key_Right, keys::Right},        KeyMapping{Qt::Key_Down, keys::Down},
    KeyMapping{Qt::Key_Insert, 45},                KeyMapping{Qt::Key_Delete, 46},
    KeyMapping{Qt::Key_NumLock, 144},              KeyMapping{Qt::Key_ScrollLock, 145},
};

}  // namespace

std::int16_t virtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt reports the upper-case letter whether or not Shift is held, so the A key gives 65 either
    // way.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<std::int16_t>(key);  // the same codes as ASCII
    // F1 is 112 and the codes run on without a gap, so F5 gives 112 + 4 = 116 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
    for (const KeyMapping& mapping : keyMappings) {
        if (mapping.qtKey == key)
            return mapping.code;
    }
    return 0;
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets a bit of its own: Shift and Alt held together give 1 + 4 = 5.
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= keys::ShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= keys::ControlMask;
    if (modifiers & Qt::AltModifier)
        state |= keys::AltMask;
    return state;
}

}  // namespace runtime::qt
