#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Current.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/Input.h"

namespace Platform {

/// The input module's state for one runtime: what the pointer, touches and keys do this
/// frame, the events fed since the last one, the source and the device finger ids.
struct InputState : Current<InputState> {
    static constexpr int DEFAULT_WIDTH = 414;
    static constexpr int DEFAULT_HEIGHT = 896;
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);
    static constexpr int NO_FINGER = -1000000;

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
    // FingerIds: the device finger holding each small id; empty slots are free.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace Platform
