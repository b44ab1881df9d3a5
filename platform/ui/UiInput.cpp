/*
 * Gathers the pointer events that the widget toolkit handles in a frame. Events posted through
 * PointerDown, PointerMove and PointerUp wait in the shared UiState. TakeEvents reads touches or
 * the mouse from the input layer, appends the waiting events and empties the queue. UiState also
 * keeps the last frame read and the last mouse position, which later calls compare against.
 */
#include "platform/ui/UiInput.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UiState.h"

namespace Platform {

namespace {

UiState& U() {
    return Current<UiState>::Get();
}

/// The input layer's state of the current frame as pointer events.
void ReadInputLayer(std::vector<UiInput::PointerEvent>& aOut) {
    if (Input::TouchCount() > 0) {
        for (const Touch& touch : Input::Touches()) {
            switch (touch.phase) {
                case TouchPhase::Began:
                    aOut.push_back({touch.fingerId, UiInput::Phase::Down, touch.position});
                    break;
                case TouchPhase::Moved:
                    aOut.push_back({touch.fingerId, UiInput::Phase::Move, touch.position});
                    break;
                case TouchPhase::Ended:
                    aOut.push_back({touch.fingerId, UiInput::Phase::Up, touch.position});
                    break;
                case TouchPhase::Canceled:
                    aOut.push_back({touch.fingerId, UiInput::Phase::Cancel, touch.position});
                    break;
                case TouchPhase::Stationary:
                    break;
            }
        }
        // Touches suppress the mouse for the frame, and the remembered mouse position stays as it
        // was.
        return;
    }
    // No finger down: the primary pointer is the mouse (it also hovers).
    const glm::vec2 position = Input::PointerPosition();
    // A press carries its own position, so no Move goes with it. Press and release are tested
    // separately, so a click within one frame gives Down and then Up.
    if (Input::PointerDown()) {
        aOut.push_back({UiInput::MOUSE_ID, UiInput::Phase::Down, position});
    } else if (U().pointerKnown && position != U().lastPointer) {
        aOut.push_back({UiInput::MOUSE_ID, UiInput::Phase::Move, position});
    }
    if (Input::PointerUp()) {
        aOut.push_back({UiInput::MOUSE_ID, UiInput::Phase::Up, position});
    }
    U().lastPointer = position;
    U().pointerKnown = true;
}

}  // namespace

glm::ivec2 UiInput::ScreenSize() {
    return {Input::ScreenWidth(), Input::ScreenHeight()};
}

void UiInput::PointerDown(int aTouchId, const glm::vec2& aPosition) {
    U().posted.push_back({aTouchId, Phase::Down, aPosition});
}

void UiInput::PointerMove(int aTouchId, const glm::vec2& aPosition) {
    U().posted.push_back({aTouchId, Phase::Move, aPosition});
}

void UiInput::PointerUp(int aTouchId, const glm::vec2& aPosition) {
    U().posted.push_back({aTouchId, Phase::Up, aPosition});
}

std::vector<UiInput::PointerEvent> UiInput::TakeEvents() {
    std::vector<PointerEvent> events;
    // The input layer's state holds for a whole frame, so a second read would deliver the same
    // press twice. A later call in the frame returns only what was posted since.
    if (Time::FrameCount() != U().lastFrameRead) {
        U().lastFrameRead = Time::FrameCount();
        ReadInputLayer(events);
    }
    for (PointerEvent& posted : U().posted) {
        events.push_back(posted);
    }
    U().posted.clear();
    return events;
}

}  // namespace Platform
