#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/scene/Trackable.h"

namespace Platform {

class CloneContext;

/// Untyped part of `Ref<T>`: the target and its lifetime token. While an object tree is
/// being cloned, copies register themselves so references into the tree can be moved
/// onto the clones.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Trackable* aTarget) { Assign(aTarget); }
    RefBase(const RefBase& aOther);
    RefBase(RefBase&& aOther) noexcept;
    RefBase& operator=(const RefBase& aOther);
    RefBase& operator=(RefBase&& aOther) noexcept;
    ~RefBase();

    /// The target, or null once it is destroyed (a destroyed target counts as not set).
    [[nodiscard]] Trackable* Target() const { return _life && _life->alive ? _target : nullptr; }

protected:
    void Assign(const Trackable* aTarget);

private:
    friend class CloneContext;
    void RegisterWithClone();

    Trackable* _target = nullptr;
    std::shared_ptr<Lifetime> _life;
};

/// Weak handle to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* aTarget) : RefBase(ToBase(aTarget)) {}
    Ref(T& aTarget) : RefBase(ToBase(&aTarget)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& aOther) : RefBase(aOther) {}

    [[nodiscard]] T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& aLeft, const Ref& aRight) {
        return aLeft.Get() == aRight.Get();
    }
    friend bool operator==(const Ref& aLeft, const T* aRight) { return aLeft.Get() == aRight; }
    friend bool operator==(const Ref& aLeft, std::nullptr_t) { return aLeft.Get() == nullptr; }

private:
    static const Trackable* ToBase(const T* aTarget) { return aTarget; }
};

}  // namespace Platform
