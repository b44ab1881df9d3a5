/*
 * Maps device finger ids to slots in the current InputState's list, where a slot's index is the
 * touch id and an empty slot is a free id.
 */
#include "platform/input/FingerIds.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/input/InputState.h"

namespace Platform {

namespace {
std::vector<std::optional<std::int64_t>>& Fingers() {
    return Current<InputState>::Get().fingers;
}
}  // namespace

int FingerIds::Find(std::int64_t aDeviceFinger) {
    for (std::size_t i = 0; i < Fingers().size(); ++i) {
        if (Fingers()[i] == aDeviceFinger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FingerIds::Down(std::int64_t aDeviceFinger) {
    if (const int known = Find(aDeviceFinger); known >= 0) {
        return known;
    }
    // The lowest free slot is reused: with ids 0 and 1 down, lifting 0 gives the next new finger 0
    // again.
    auto free = std::find(Fingers().begin(), Fingers().end(), std::nullopt);
    if (free == Fingers().end()) {
        free = Fingers().insert(Fingers().end(), std::nullopt);
    }
    *free = aDeviceFinger;
    return static_cast<int>(free - Fingers().begin());
}

int FingerIds::Up(std::int64_t aDeviceFinger) {
    const int id = Find(aDeviceFinger);
    if (id >= 0) {
        // The slot is emptied, not erased, so the other fingers keep their ids.
        Fingers()[static_cast<std::size_t>(id)].reset();
    }
    return id;
}

}  // namespace Platform
