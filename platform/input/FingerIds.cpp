#include "platform/input/FingerIds.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Platform {

namespace {
// The device finger holding each small id; empty slots are free.
std::vector<std::optional<std::int64_t>> g_fingers;
}  // namespace

int FingerIds::Find(std::int64_t aDeviceFinger) {
    for (std::size_t i = 0; i < g_fingers.size(); ++i) {
        if (g_fingers[i] == aDeviceFinger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FingerIds::Down(std::int64_t aDeviceFinger) {
    if (const int known = Find(aDeviceFinger); known >= 0) {
        return known;
    }
    auto free = std::find(g_fingers.begin(), g_fingers.end(), std::nullopt);
    if (free == g_fingers.end()) {
        free = g_fingers.insert(g_fingers.end(), std::nullopt);
    }
    *free = aDeviceFinger;
    return static_cast<int>(free - g_fingers.begin());
}

int FingerIds::Up(std::int64_t aDeviceFinger) {
    const int id = Find(aDeviceFinger);
    if (id >= 0) {
        g_fingers[static_cast<std::size_t>(id)].reset();
    }
    return id;
}

void FingerIds::Reset() {
    g_fingers.clear();
}

}  // namespace Platform
