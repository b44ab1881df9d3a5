#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Platform {

/// The pointer and screen as the widget toolkit sees them: the screen size in pixels and
/// the pointer events of the frame (pixels, origin bottom-left). Touch ids start at 0;
/// the mouse is `MOUSE_ID`. The device layer (or a test) feeds it; the UI camera takes
/// the events once per frame.
class UiInput {
public:
    static constexpr int MOUSE_ID = -1;

    enum class Phase { Down, Move, Up };
    struct PointerEvent {
        int touchId;
        Phase phase;
        glm::vec2 position;
    };

    /// Screen size in pixels; the design size (828 × 1792) until the device layer sets one.
    [[nodiscard]] static glm::ivec2 ScreenSize();
    /// Ignores sizes below 1 pixel (a minimised window keeps the last real size).
    static void SetScreenSize(int aWidth, int aHeight);

    static void PointerDown(int aTouchId, const glm::vec2& aPosition);
    static void PointerMove(int aTouchId, const glm::vec2& aPosition);
    static void PointerUp(int aTouchId, const glm::vec2& aPosition);

    /// The events since the last call, in arrival order.
    [[nodiscard]] static std::vector<PointerEvent> TakeEvents();
    static void Reset();
};

}  // namespace Platform
