#pragma once

#include <string_view>

namespace Platform {

/// Keyboard keys the game and its tools may ask about, by position-independent meaning.
enum class Key {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// "A", "Digit7", "Space", "Escape", "Left", "F5"; empty for `Unknown`.
[[nodiscard]] std::string_view KeyName(Key aKey);
/// The key of a name as `KeyName` writes it, or as the window names it ("7", "Left
/// Shift", "Left Ctrl"); `Unknown` for any other text.
[[nodiscard]] Key KeyFromName(std::string_view aName);

}  // namespace Platform
