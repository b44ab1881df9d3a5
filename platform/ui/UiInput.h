#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Platform {

/// The pointer and screen as the widget toolkit sees them. The screen size is the input
/// layer's; the pointer events of a frame come from the input layer's state (the primary
/// pointer as `MOUSE_ID` when no finger is down, else each finger by its id) and from
/// events posted directly (tools, tests), in that order. Positions are screen pixels,
/// origin bottom-left. The UI camera takes them once per frame.
class UiInput {
public:
    static constexpr int MOUSE_ID = -1;

    enum class Phase { Down, Move, Up, Cancel };
    struct PointerEvent {
        int touchId;
        Phase phase;
        glm::vec2 position;
    };

    /// The screen size in pixels (the input layer's).
    [[nodiscard]] static glm::ivec2 ScreenSize();

    static void PointerDown(int aTouchId, const glm::vec2& aPosition);
    static void PointerMove(int aTouchId, const glm::vec2& aPosition);
    static void PointerUp(int aTouchId, const glm::vec2& aPosition);

    /// This frame's events from the input layer (once per frame), then the posted ones.
    [[nodiscard]] static std::vector<PointerEvent> TakeEvents();
};

}  // namespace Platform
