#pragma once

namespace Tovrik {

/// The game template's name and version, logged at start.
struct GameTemplate {
    static constexpr const char* Name = "Game Template";
    static constexpr const char* Version = "1.3.1";
};

}  // namespace Tovrik
