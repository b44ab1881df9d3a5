#pragma once

#include <glm/glm.hpp>

#include "platform/input/Keys.h"

namespace Platform {

/// One thing a device reported: the window's mouse, touch screen and keyboard, or a
/// script. Positions are screen pixels with the origin at the bottom-left (convert window
/// coordinates with `Input::FromTopLeft`).
struct DeviceEvent {
    enum class Type {
        PointerDown,  // the primary pointer: left mouse button, or the first finger
        PointerMove,
        PointerUp,
        TouchDown,  // a finger, by id
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        ScreenSize,  // the drawable area changed: `position` holds width and height
    };

    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};
    int touchId = 0;
    Key key = Key::Unknown;

    static DeviceEvent Pointer(Type aType, glm::vec2 aPosition) {
        return {aType, aPosition, 0, Key::Unknown};
    }
    static DeviceEvent Touch(Type aType, int aId, glm::vec2 aPosition) {
        return {aType, aPosition, aId, Key::Unknown};
    }
    static DeviceEvent Keyboard(Type aType, Key aKey) { return {aType, glm::vec2(0.0f), 0, aKey}; }
    static DeviceEvent Screen(int aWidth, int aHeight) {
        return {Type::ScreenSize, glm::vec2(aWidth, aHeight), 0, Key::Unknown};
    }
};

}  // namespace Platform
