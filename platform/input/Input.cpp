/*
 * Turns queued device events into the pointer, touch, key and screen state that the getters read.
 * Feed only appends to the queue; BeginFrame clears the previous frame's edges, polls the source,
 * then runs each queued event through Apply and shows it to the observer. All of this state lives
 * in the current InputState. A quit request skips the queue and shows at once.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/FingerIds.h"
#include "platform/input/InputState.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

constexpr std::size_t KEY_COUNT = InputState::KEY_COUNT;
constexpr int NO_FINGER = InputState::NO_FINGER;

InputState& S() {
    return Current<InputState>::Get();
}

Touch* FindTouch(int aId) {
    for (Touch& touch : S().touches) {
        if (touch.fingerId == aId) {
            return &touch;
        }
    }
    return nullptr;
}

// Key values index fixed arrays, so Unknown and values past the end must be turned away first.
bool KeyInRange(Key aKey) {
    return aKey > Key::Unknown && static_cast<std::size_t>(aKey) < KEY_COUNT;
}

void PressPointer(glm::vec2 aPosition) {
    S().position = aPosition;
    // Only a change from up to down raises the edge, so a repeated press just moves the pointer.
    if (!S().pressed) {
        S().pressed = true;
        S().down = true;
    }
}

void ReleasePointer(glm::vec2 aPosition) {
    S().position = aPosition;
    if (S().pressed) {
        S().pressed = false;
        S().up = true;
    }
}

void Apply(const DeviceEvent& aEvent) {
    using Type = DeviceEvent::Type;
    switch (aEvent.type) {
        case Type::PointerDown:
            PressPointer(aEvent.position);
            break;
        case Type::PointerMove:
            S().position = aEvent.position;
            break;
        case Type::PointerUp:
            ReleasePointer(aEvent.position);
            break;
        case Type::TouchDown:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                touch->position = aEvent.position;  // a repeated down moves the finger
            } else {
                S().touches.push_back(
                    {aEvent.touchId, aEvent.position, glm::vec2(0.0f), TouchPhase::Began});
                // A finger takes the pointer only when nothing else holds it, the mouse included.
                // When that finger lifts, others already down do not inherit the pointer; a finger
                // that goes down later can.
                if (S().primaryFinger == NO_FINGER && !S().pressed) {
                    S().primaryFinger = aEvent.touchId;
                    PressPointer(aEvent.position);
                }
            }
            break;
        case Type::TouchMove:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                // Deltas add up over the frame: moves from x = 10 to 14 and then to 19 give 9. A
                // finger that began this frame stays Began even if it moves.
                touch->deltaPosition += aEvent.position - touch->position;
                touch->position = aEvent.position;
                if (touch->phase == TouchPhase::Stationary) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            if (aEvent.touchId == S().primaryFinger) {
                S().position = aEvent.position;
            }
            break;
        case Type::TouchUp:
        case Type::TouchCancel:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                touch->deltaPosition += aEvent.position - touch->position;
                touch->position = aEvent.position;
                // The touch stays in the list so the game can see how it ended this frame; the
                // next BeginFrame removes it.
                touch->phase =
                    aEvent.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            if (aEvent.touchId == S().primaryFinger) {
                S().primaryFinger = NO_FINGER;
                ReleasePointer(aEvent.position);
            }
            break;
        case Type::KeyDown:
            if (KeyInRange(aEvent.key)) {
                const auto index = static_cast<std::size_t>(aEvent.key);
                // This must read keyHeld before the next line sets it: repeats while the key is
                // held raise no new edge, and an edge already raised this frame survives.
                S().keyDown[index] = S().keyDown[index] || !S().keyHeld[index];
                S().keyHeld[index] = true;
            }
            break;
        case Type::KeyUp:
            if (KeyInRange(aEvent.key)) {
                const auto index = static_cast<std::size_t>(aEvent.key);
                S().keyUp[index] = S().keyUp[index] || S().keyHeld[index];
                S().keyHeld[index] = false;
            }
            break;
        case Type::ScreenSize:
            // A size below one pixel is ignored and the previous one stays.
            if (aEvent.position.x >= 1.0f && aEvent.position.y >= 1.0f) {
                S().width = static_cast<int>(aEvent.position.x);
                S().height = static_cast<int>(aEvent.position.y);
            }
            break;
    }
}

}  // namespace

bool Input::PointerDown() {
    return S().down;
}
bool Input::PointerHeld() {
    // After a press and release inside one frame `pressed` is already false, so `down` keeps this
    // true for that frame.
    return S().pressed || S().down;
}
bool Input::PointerUp() {
    return S().up;
}
glm::vec2 Input::PointerPosition() {
    return S().position;
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

// The reference points into the touch list, so it must not be kept past the next BeginFrame, which
// edits that list.
const Touch& Input::GetTouch(int aIndex) {
    if (aIndex < 0 || aIndex >= TouchCount()) {
        throw std::out_of_range("touch index " + std::to_string(aIndex) + " is out of range");
    }
    return S().touches[static_cast<std::size_t>(aIndex)];
}

std::span<const Touch> Input::Touches() {
    return S().touches;
}

bool Input::GetKey(Key aKey) {
    return KeyInRange(aKey) && S().keyHeld[static_cast<std::size_t>(aKey)];
}
bool Input::GetKeyDown(Key aKey) {
    return KeyInRange(aKey) && S().keyDown[static_cast<std::size_t>(aKey)];
}
bool Input::GetKeyUp(Key aKey) {
    return KeyInRange(aKey) && S().keyUp[static_cast<std::size_t>(aKey)];
}

int Input::ScreenWidth() {
    return S().width;
}
int Input::ScreenHeight() {
    return S().height;
}

void Input::Feed(const DeviceEvent& aEvent) {
    S().queue.push_back(aEvent);
}

void Input::FeedFromDevice(const DeviceEvent& aEvent) {
    if (S().listenToDevices) {
        Feed(aEvent);
    }
}

void Input::ListenToDevices(bool aListen) {
    S().listenToDevices = aListen;
}

glm::vec2 Input::FromTopLeft(float aX, float aY) {
    // With a height of 896, a window y of 100 becomes 796. A ScreenSize event still in the queue
    // does not count yet.
    return {aX, static_cast<float>(S().height) - aY};
}

void Input::SetSource(std::shared_ptr<InputSource> aSource) {
    S().source = std::move(aSource);
    S().sourceStart = Time::UnscaledTime();
}

void Input::SetObserver(std::function<void(const DeviceEvent&)> aObserver) {
    S().observer = std::move(aObserver);
}

void Input::BeginFrame() {
    // Last frame's edges end; fingers lifted last frame leave.
    S().down = false;
    S().up = false;
    S().keyDown.fill(false);
    S().keyUp.fill(false);
    // Lifted fingers must leave before the loop below, which would otherwise mark them Stationary
    // and keep them on the screen.
    std::erase_if(S().touches, [](const Touch& aTouch) {
        return aTouch.phase == TouchPhase::Ended || aTouch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : S().touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    if (S().source) {
        // Keep the source alive even if it replaces itself while polled.
        std::shared_ptr<InputSource> source = S().source;
        // The poll comes before the queue is taken, so what the source feeds applies in this same
        // frame.
        source->Poll(Time::UnscaledTime() - S().sourceStart);
    }
    std::vector<DeviceEvent> events;
    // Taking the queue first means that events fed by the observer wait for the next frame and do
    // not grow the vector being looped over.
    events.swap(S().queue);
    for (const DeviceEvent& event : events) {
        Apply(event);
        if (S().observer) {
            S().observer(event);
        }
    }
}

bool Input::QuitRequested() {
    return S().quitRequested;
}

void Input::RequestQuit() {
    S().quitRequested = true;
}

}  // namespace Platform
