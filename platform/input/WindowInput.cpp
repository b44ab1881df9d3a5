/*
 * Turns window events into device events and feeds them to `Input`. `ConnectWindowInput` installs
 * one handler that sends a quit straight to `Input::RequestQuit` and passes the rest through
 * `TranslateWindowEvent`, dropping what has no translation. Translation is not a pure function:
 * touches claim and free slots in the shared finger table, so each event must be translated once,
 * in arrival order.
 */
#include "platform/input/WindowInput.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/InputEvents.h"

namespace Platform {

namespace {

// The window's finger ids (large, device-made) of the fingers now down, by small id.
std::vector<std::optional<std::int64_t>> g_fingers;

// Gives the slot index of a finger already in the table. An unknown finger gets a slot if
// `aCreate` is set and -1 otherwise. Empty slots never equal a finger id, so the search passes
// over them.
int SmallId(std::int64_t aFinger, bool aCreate) {
    for (std::size_t i = 0; i < g_fingers.size(); ++i) {
        if (g_fingers[i] == aFinger) {
            return static_cast<int>(i);
        }
    }
    if (!aCreate) {
        return -1;
    }
    // The lowest free slot is reused before the table grows. With fingers 900 and 901 at 0 and 1,
    // lifting 900 lets the next finger take 0 while 901 keeps 1.
    auto free = std::find(g_fingers.begin(), g_fingers.end(), std::nullopt);
    if (free == g_fingers.end()) {
        free = g_fingers.insert(g_fingers.end(), std::nullopt);
    }
    *free = aFinger;
    return static_cast<int>(free - g_fingers.begin());
}

}  // namespace

std::optional<DeviceEvent> TranslateWindowEvent(const InputEvent& aEvent) {
    using Kind = InputEvent::Kind;
    using Type = DeviceEvent::Type;
    switch (aEvent.kind) {
        case Kind::PointerDown:
            return DeviceEvent::Pointer(Type::PointerDown, aEvent.position);
        case Kind::PointerMove:
            return DeviceEvent::Pointer(Type::PointerMove, aEvent.position);
        case Kind::PointerUp:
            return DeviceEvent::Pointer(Type::PointerUp, aEvent.position);
        case Kind::TouchDown:
            return DeviceEvent::Touch(Type::TouchDown, SmallId(aEvent.touchId, true),
                                      aEvent.position);
        case Kind::TouchMove: {
            const int id = SmallId(aEvent.touchId, false);
            // A finger whose press was not recorded has no slot, so its move is dropped.
            if (id < 0) {
                return std::nullopt;
            }
            return DeviceEvent::Touch(Type::TouchMove, id, aEvent.position);
        }
        case Kind::TouchUp: {
            const int id = SmallId(aEvent.touchId, false);
            if (id < 0) {
                return std::nullopt;
            }
            // Frees the slot only after its number is read, so the release still carries the id
            // the press had.
            g_fingers[static_cast<std::size_t>(id)].reset();
            return DeviceEvent::Touch(Type::TouchUp, id, aEvent.position);
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const Key key = KeyFromName(aEvent.key);
            if (key == Key::Unknown) {
                return std::nullopt;
            }
            return DeviceEvent::Keyboard(aEvent.kind == Kind::KeyDown ? Type::KeyDown : Type::KeyUp,
                                         key);
        }
        case Kind::Resize:
            return DeviceEvent::Screen(aEvent.size.x, aEvent.size.y);
        case Kind::Quit:
            return std::nullopt;
    }
    return std::nullopt;
}

void ConnectWindowInput() {
    // Forgets fingers held before connecting; their later moves and releases then translate to
    // nothing.
    g_fingers.clear();
    Graphics::SetInputHandler([](const InputEvent& aEvent) {
        if (aEvent.kind == InputEvent::Kind::Quit) {
            Input::RequestQuit();
        } else if (std::optional<DeviceEvent> event = TranslateWindowEvent(aEvent)) {
            Input::Feed(*event);
        }
    });
}

}  // namespace Platform
