#pragma once

#include <cstddef>
#include <vector>

namespace Korvel::Core {

/// A lock depth and the changes queued while it is above 0, for lists that must not
/// change during a walk (node lists, scenarios). The unlock that brings the depth to 0
/// replays the queue in order; should a replayed change lock again, the rest waits for
/// that unlock, and changes queued meanwhile are kept, not dropped.
template <class Change>
class DeferredChanges {
public:
    [[nodiscard]] bool IsLocked() const { return _lockCount > 0; }
    void Lock() { ++_lockCount; }
    void Queue(Change aChange) { _queue.push_back(std::move(aChange)); }
    [[nodiscard]] const std::vector<Change>& Queued() const { return _queue; }

    /// `aApply(change)` for each queued change, once the depth reaches 0.
    template <class Apply>
    void Unlock(Apply&& aApply) {
        if (--_lockCount > 0) {
            return;
        }
        _lockCount = 0;
        if (_replaying || _queue.empty()) {
            return;
        }
        _replaying = true;
        std::size_t done = 0;
        while (done < _queue.size() && !IsLocked()) {
            const Change change = _queue[done++];  // a copy: applying may queue more
            aApply(change);
        }
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(done));
        _replaying = false;
    }

private:
    std::vector<Change> _queue;
    int _lockCount = 0;
    bool _replaying = false;
};

}  // namespace Korvel::Core
