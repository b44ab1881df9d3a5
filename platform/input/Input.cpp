#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/input/FingerIds.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

constexpr int DEFAULT_WIDTH = 414;
constexpr int DEFAULT_HEIGHT = 896;
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);
constexpr int NO_FINGER = -1000000;

struct State {
    std::vector<DeviceEvent> queue;
    bool pressed = false;
    bool down = false;
    bool up = false;
    glm::vec2 position{0.0f};
    std::vector<Touch> touches;  // in the order the fingers came down
    std::array<bool, KEY_COUNT> keyHeld{};
    std::array<bool, KEY_COUNT> keyDown{};
    std::array<bool, KEY_COUNT> keyUp{};
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    std::shared_ptr<InputSource> source;
    std::function<void(const DeviceEvent&)> observer;
    double sourceStart = 0.0;
    // The finger that stands in for the primary pointer (the first one down while the
    // pointer was up), as on a phone; none while NO_FINGER.
    int primaryFinger = NO_FINGER;
    bool quitRequested = false;
    bool listenToDevices = true;
};
State g_state;

Touch* FindTouch(int aId) {
    for (Touch& touch : g_state.touches) {
        if (touch.fingerId == aId) {
            return &touch;
        }
    }
    return nullptr;
}

bool KeyInRange(Key aKey) {
    return aKey > Key::Unknown && static_cast<std::size_t>(aKey) < KEY_COUNT;
}

void PressPointer(glm::vec2 aPosition) {
    g_state.position = aPosition;
    if (!g_state.pressed) {
        g_state.pressed = true;
        g_state.down = true;
    }
}

void ReleasePointer(glm::vec2 aPosition) {
    g_state.position = aPosition;
    if (g_state.pressed) {
        g_state.pressed = false;
        g_state.up = true;
    }
}

void Apply(const DeviceEvent& aEvent) {
    using Type = DeviceEvent::Type;
    switch (aEvent.type) {
        case Type::PointerDown:
            PressPointer(aEvent.position);
            break;
        case Type::PointerMove:
            g_state.position = aEvent.position;
            break;
        case Type::PointerUp:
            ReleasePointer(aEvent.position);
            break;
        case Type::TouchDown:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                touch->position = aEvent.position;  // a repeated down moves the finger
            } else {
                g_state.touches.push_back(
                    {aEvent.touchId, aEvent.position, glm::vec2(0.0f), TouchPhase::Began});
                if (g_state.primaryFinger == NO_FINGER && !g_state.pressed) {
                    g_state.primaryFinger = aEvent.touchId;
                    PressPointer(aEvent.position);
                }
            }
            break;
        case Type::TouchMove:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                touch->deltaPosition += aEvent.position - touch->position;
                touch->position = aEvent.position;
                if (touch->phase == TouchPhase::Stationary) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            if (aEvent.touchId == g_state.primaryFinger) {
                g_state.position = aEvent.position;
            }
            break;
        case Type::TouchUp:
        case Type::TouchCancel:
            if (Touch* touch = FindTouch(aEvent.touchId)) {
                touch->deltaPosition += aEvent.position - touch->position;
                touch->position = aEvent.position;
                touch->phase =
                    aEvent.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            if (aEvent.touchId == g_state.primaryFinger) {
                g_state.primaryFinger = NO_FINGER;
                ReleasePointer(aEvent.position);
            }
            break;
        case Type::KeyDown:
            if (KeyInRange(aEvent.key)) {
                const auto index = static_cast<std::size_t>(aEvent.key);
                g_state.keyDown[index] = g_state.keyDown[index] || !g_state.keyHeld[index];
                g_state.keyHeld[index] = true;
            }
            break;
        case Type::KeyUp:
            if (KeyInRange(aEvent.key)) {
                const auto index = static_cast<std::size_t>(aEvent.key);
                g_state.keyUp[index] = g_state.keyUp[index] || g_state.keyHeld[index];
                g_state.keyHeld[index] = false;
            }
            break;
        case Type::ScreenSize:
            if (aEvent.position.x >= 1.0f && aEvent.position.y >= 1.0f) {
                g_state.width = static_cast<int>(aEvent.position.x);
                g_state.height = static_cast<int>(aEvent.position.y);
            }
            break;
    }
}

}  // namespace

bool Input::PointerDown() {
    return g_state.down;
}
bool Input::PointerHeld() {
    return g_state.pressed || g_state.down;
}
bool Input::PointerUp() {
    return g_state.up;
}
glm::vec2 Input::PointerPosition() {
    return g_state.position;
}

int Input::TouchCount() {
    return static_cast<int>(g_state.touches.size());
}

const Touch& Input::GetTouch(int aIndex) {
    if (aIndex < 0 || aIndex >= TouchCount()) {
        throw std::out_of_range("touch index " + std::to_string(aIndex) + " is out of range");
    }
    return g_state.touches[static_cast<std::size_t>(aIndex)];
}

std::span<const Touch> Input::Touches() {
    return g_state.touches;
}

bool Input::GetKey(Key aKey) {
    return KeyInRange(aKey) && g_state.keyHeld[static_cast<std::size_t>(aKey)];
}
bool Input::GetKeyDown(Key aKey) {
    return KeyInRange(aKey) && g_state.keyDown[static_cast<std::size_t>(aKey)];
}
bool Input::GetKeyUp(Key aKey) {
    return KeyInRange(aKey) && g_state.keyUp[static_cast<std::size_t>(aKey)];
}

int Input::ScreenWidth() {
    return g_state.width;
}
int Input::ScreenHeight() {
    return g_state.height;
}

void Input::Feed(const DeviceEvent& aEvent) {
    g_state.queue.push_back(aEvent);
}

void Input::FeedFromDevice(const DeviceEvent& aEvent) {
    if (g_state.listenToDevices) {
        Feed(aEvent);
    }
}

void Input::ListenToDevices(bool aListen) {
    g_state.listenToDevices = aListen;
}

glm::vec2 Input::FromTopLeft(float aX, float aY) {
    return {aX, static_cast<float>(g_state.height) - aY};
}

void Input::SetSource(std::shared_ptr<InputSource> aSource) {
    g_state.source = std::move(aSource);
    g_state.sourceStart = Time::UnscaledTime();
}

void Input::SetObserver(std::function<void(const DeviceEvent&)> aObserver) {
    g_state.observer = std::move(aObserver);
}

void Input::BeginFrame() {
    // Last frame's edges end; fingers lifted last frame leave.
    g_state.down = false;
    g_state.up = false;
    g_state.keyDown.fill(false);
    g_state.keyUp.fill(false);
    std::erase_if(g_state.touches, [](const Touch& aTouch) {
        return aTouch.phase == TouchPhase::Ended || aTouch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : g_state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    if (g_state.source) {
        // Keep the source alive even if it replaces itself while polled.
        std::shared_ptr<InputSource> source = g_state.source;
        source->Poll(Time::UnscaledTime() - g_state.sourceStart);
    }
    std::vector<DeviceEvent> events;
    events.swap(g_state.queue);
    for (const DeviceEvent& event : events) {
        Apply(event);
        if (g_state.observer) {
            g_state.observer(event);
        }
    }
}

bool Input::QuitRequested() {
    return g_state.quitRequested;
}

void Input::RequestQuit() {
    g_state.quitRequested = true;
}

void Input::Reset() {
    g_state = State{};
    FingerIds::Reset();
    FrameLoop::AddHook(FrameLoop::Stage::FrameStart, &Input::BeginFrame);
}

}  // namespace Platform
