#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace Platform {

/// A device event from the window, already in the game's terms: positions are pixels of
/// the drawing surface with the origin bottom-left; the left mouse button is the primary
/// pointer; touches carry their finger id; keys their name ("Space", "Escape", "A").
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Resize,  // `size` is the new surface size
        Quit,    // the window was closed
    };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};
    std::int64_t touchId = 0;
    std::string key;
    glm::ivec2 size{0};
};

/// Where the window sends its events; the input layer installs one.
using InputEventHandler = std::function<void(const InputEvent&)>;

}  // namespace Platform
