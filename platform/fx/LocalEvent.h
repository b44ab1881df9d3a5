#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

/// A multicast callback list owned by one component ("local" to it). Handlers are
/// removed by the id `Subscribe` returned; raising walks a snapshot, so a handler may
/// subscribe or unsubscribe while the event is raised. (The platform layer cannot use
/// the framework's event type, which lives above it.)
template <class... Args>
class LocalEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Handler aHandler) {
        const Id id = ++_lastId;
        _handlers.emplace_back(id, std::move(aHandler));
        return id;
    }
    /// Returns whether `aId` was subscribed.
    bool Unsubscribe(Id aId) {
        return std::erase_if(_handlers, [aId](const auto& aEntry) { return aEntry.first == aId; }) >
               0;
    }
    [[nodiscard]] std::size_t HandlerCount() const { return _handlers.size(); }

    void Raise(Args... aArgs) const {
        const auto snapshot = _handlers;
        for (const auto& entry : snapshot) {
            entry.second(aArgs...);
        }
    }

private:
    std::vector<std::pair<Id, Handler>> _handlers;
    Id _lastId = 0;
};

}  // namespace Platform
