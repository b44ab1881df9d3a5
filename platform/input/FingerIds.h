#pragma once

#include <cstdint>

namespace Platform {

/// Small, reusable touch ids (0, 1, 2, ...) for the devices' large finger ids: the first
/// finger down is 0, and an id is free again once its finger is up.
class FingerIds {
public:
    /// The id of a finger going down (its existing id when it is down already).
    static int Down(std::int64_t aDeviceFinger);
    /// The id of a finger that is down; -1 for one never seen down.
    [[nodiscard]] static int Find(std::int64_t aDeviceFinger);
    /// The id of a finger going up, which frees it; -1 for one never seen down.
    static int Up(std::int64_t aDeviceFinger);
};

}  // namespace Platform
