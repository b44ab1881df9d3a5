/*
 * Translates between `Key` values and their text names through one table indexed by the enum's
 * numeric value. `KeyName` reads the table directly, while `KeyFromName` searches it first and
 * then falls back to the window's own spellings, so those are accepted as input but never written.
 */
#include "platform/input/Keys.h"

#include <array>
#include <string>

namespace Platform {

namespace {
// Entries must stand in the order of `Key`, because the position is the key. A surplus entry does
// not compile, but a missing one leaves an empty name at the end and shifts the names after the
// gap.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> NAMES = {
    "",          "A",         "B",          "C",           "D",
    "E",         "F",         "G",          "H",           "I",
    "J",         "K",         "L",          "M",           "N",
    "O",         "P",         "Q",          "R",           "S",
    "T",         "U",         "V",          "W",           "X",
    "Y",         "Z",         "Digit0",     "Digit1",      "Digit2",
    "Digit3",    "Digit4",    "Digit5",     "Digit6",      "Digit7",
    "Digit8",    "Digit9",    "Space",      "Return",      "Escape",
    "Backspace", "Tab",       "Left",       "Right",       "Up",
    "Down",      "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "F1",         "F2",          "F3",
    "F4",        "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",       "F11",        "F12",
};
}  // namespace

std::string_view KeyName(Key aKey) {
    // A negative value wraps to a huge index, so one comparison rejects both ends of the range.
    const auto index = static_cast<std::size_t>(aKey);
    return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

Key KeyFromName(std::string_view aName) {
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i] == aName) {
            return static_cast<Key>(i);
        }
    }
    // The window's key names where they differ ("7", "Left Shift").
    if (aName.size() == 1 && aName[0] >= '0' && aName[0] <= '9') {
        // Needs the ten digit keys to be consecutive: "7" gives 27 + 7 = 34, which is `Digit7`.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (aName[0] - '0'));
    }
    struct Alias {
        std::string_view name;
        Key key;
    };
    constexpr Alias ALIASES[] = {
        {"Left Shift", Key::LeftShift},  {"Right Shift", Key::RightShift},
        {"Left Ctrl", Key::LeftControl}, {"Right Ctrl", Key::RightControl},
        {"Left Alt", Key::LeftAlt},      {"Right Alt", Key::RightAlt},
        {"Enter", Key::Return},
    };
    for (const Alias& alias : ALIASES) {
        if (alias.name == aName) {
            return alias.key;
        }
    }
    return Key::Unknown;
}

}  // namespace Platform
