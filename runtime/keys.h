// Key codes and shift states as the key-down event passes them: the window
// system's virtual-key codes.
#pragma once

#include <cstdint>

namespace runtime::keys {

constexpr std::int16_t Back = 8;
constexpr std::int16_t Tab = 9;
constexpr std::int16_t Return = 13;
constexpr std::int16_t Shift = 16;
constexpr std::int16_t Control = 17;
constexpr std::int16_t Menu = 18;
constexpr std::int16_t Escape = 27;
constexpr std::int16_t Space = 32;
constexpr std::int16_t Left = 37;
constexpr std::int16_t Up = 38;
constexpr std::int16_t Right = 39;
constexpr std::int16_t Down = 40;

constexpr std::int16_t ShiftMask = 1;
constexpr std::int16_t ControlMask = 2;
constexpr std::int16_t AltMask = 4;

}  // namespace runtime::keys
