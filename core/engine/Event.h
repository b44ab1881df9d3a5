#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Korvel {

/// A callable with an identity: a free function, or a member function bound to one
/// object. Two delegates are equal when they call the same function on the same object,
/// so an event can unsubscribe a handler by naming it again. Never allocates.
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using FreeFunction = R (*)(Args...);

    Delegate() = default;
    /// A free (or static member) function.
    Delegate(FreeFunction aFunction) : _object(nullptr), _function(aFunction), _stub(&CallFree) {}

    /// `Delegate<void(int)>::Bind<&Counter::Add>(counter)`.
    template <auto Method, class T>
    [[nodiscard]] static Delegate Bind(T& aObject) {
        Delegate delegate;
        delegate._object = const_cast<void*>(static_cast<const void*>(&aObject));
        delegate._stub = &CallMember<Method, T>;
        return delegate;
    }

    [[nodiscard]] explicit operator bool() const { return _stub != nullptr; }

    R operator()(Args... aArgs) const { return _stub(*this, std::forward<Args>(aArgs)...); }

    friend bool operator==(const Delegate& aLeft, const Delegate& aRight) {
        return aLeft._object == aRight._object && aLeft._function == aRight._function &&
               aLeft._stub == aRight._stub;
    }

private:
    using Stub = R (*)(const Delegate&, Args...);

    static R CallFree(const Delegate& aSelf, Args... aArgs) {
        return aSelf._function(std::forward<Args>(aArgs)...);
    }
    template <auto Method, class T>
    static R CallMember(const Delegate& aSelf, Args... aArgs) {
        return (static_cast<T*>(aSelf._object)->*Method)(std::forward<Args>(aArgs)...);
    }

    void* _object = nullptr;
    FreeFunction _function = nullptr;
    Stub _stub = nullptr;
};

/// A multicast event. Handlers are called in subscription order; raising walks a
/// snapshot of the handler list, so a handler may subscribe or unsubscribe (itself or
/// others) while the event is raised. Subscribing and unsubscribing replace the list
/// by a compare-and-swap loop; raising never allocates.
///
/// Copying an event (as `Instantiate` copies components) gives an event without
/// handlers: subscriptions belong to the original object.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    [[nodiscard]] bool HasListeners() const {
        const auto handlers = _handlers.load(std::memory_order_acquire);
        return handlers && !handlers->empty();
    }

    void Subscribe(Handler aHandler) {
        if (!aHandler) {
            return;
        }
        auto current = _handlers.load(std::memory_order_acquire);
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(aHandler);
            std::shared_ptr<const List> replacement = std::move(next);
            if (_handlers.compare_exchange_weak(current, replacement, std::memory_order_acq_rel)) {
                return;
            }
        }
    }
    template <auto Method, class T>
    void Subscribe(T& aObject) {
        Subscribe(Handler::template Bind<Method>(aObject));
    }

    /// Removes the last subscription of the handler (the one added most recently), if any.
    void Unsubscribe(const Handler& aHandler) {
        auto current = _handlers.load(std::memory_order_acquire);
        for (;;) {
            if (!current) {
                return;
            }
            std::size_t at = current->size();
            bool found = false;
            while (!found && at > 0) {
                found = (*current)[--at] == aHandler;
            }
            if (!found) {
                return;  // not subscribed: nothing to copy
            }
            std::shared_ptr<const List> replacement;
            if (current->size() > 1) {
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(at));
                replacement = std::move(next);
            }
            if (_handlers.compare_exchange_weak(current, replacement, std::memory_order_acq_rel)) {
                return;
            }
        }
    }
    template <auto Method, class T>
    void Unsubscribe(T& aObject) {
        Unsubscribe(Handler::template Bind<Method>(aObject));
    }

    /// Calls every handler subscribed when the raise began.
    void Raise(Args... aArgs) const {
        const auto handlers = _handlers.load(std::memory_order_acquire);
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            handler(aArgs...);
        }
    }

    /// Drops every handler.
    void Clear() { _handlers.store(nullptr, std::memory_order_release); }

private:
    using List = std::vector<Handler>;

    std::atomic<std::shared_ptr<const List>> _handlers;
};

}  // namespace Korvel
