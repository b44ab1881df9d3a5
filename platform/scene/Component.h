#pragma once

#include <memory>
#include <typeindex>

#include "platform/scene/ComponentKind.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Trackable.h"

namespace Platform {

class Collider;
struct Collision;
class Routine;
class RoutineHandle;
class SceneObject;
class Transform;

/// A piece of behaviour or data attached to one scene object, which owns it.
///
/// Lifecycle, called by the runtime: `Awake` once, when the object is first active in a
/// loaded scene; `OnEnable`/`OnDisable` whenever the component becomes (in)active;
/// `Start` once, before its first `FixedUpdate` or `Update`; `FixedUpdate` per physics
/// step; `Update` and `LateUpdate` per frame; `OnDestroy` once, at destruction, if it
/// was awoken. Physics contacts arrive through the trigger and collision calls.
class Component : public Trackable {
public:
    Component() = default;
    /// Copies authored state only; the copy belongs to no object until attached.
    Component(const Component& aOther);
    ~Component() override;

    /// Deep copy used by `Instantiate`; write it with `Cloneable<Derived, Base>`.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;

    [[nodiscard]] SceneObject& Object() const { return *_object; }
    [[nodiscard]] Platform::Transform& Transform() const;

    /// The component's own switch; it acts only while its object is active too.
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void Enabled(bool aEnabled);
    /// Enabled and on an object that is active in a loaded scene.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isLive; }
    /// True from the request to destroy the component (`World::Destroy`), or from the start
    /// of its object's destruction, until it is gone; lookups still find it meanwhile.
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending || _destroyRequested; }

    template <class T>
    [[nodiscard]] T* Get() const;
    template <class T>
    [[nodiscard]] bool Has() const {
        return Get<T>() != nullptr;
    }

    /// Starts a routine on this component and runs it to its first wait.
    RoutineHandle StartRoutine(Routine aRoutine);
    void StopRoutine(const RoutineHandle& aHandle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Another component of this object is about to be destroyed on its own (not with the
    /// whole object); it is still whole during the call.
    virtual void OnSiblingDestroy(Component& /*aSibling*/) {}
    virtual void OnTriggerEnter(Collider& /*aOther*/) {}
    virtual void OnTriggerExit(Collider& /*aOther*/) {}
    virtual void OnCollisionEnter(const Collision& /*aCollision*/) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend struct SceneInternals;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    // Runtime state, never copied.
    bool _awoken = false;
    bool _started = false;
    bool _isLive = false;            // OnEnable called and OnDisable not yet
    bool _destroyRequested = false;  // destruction running
    bool _destroyPending = false;    // asked for by World::Destroy
    int _dispatchSlot = -1;
    int _routineCount = 0;
};

/// Supplies `Clone` through the copy constructor of `Derived`:
/// `class Spinner : public Platform::Cloneable<Spinner, Platform::Component> { ... };`
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Platform

#include "platform/scene/SceneObject.h"

namespace Platform {
template <class T>
T* Component::Get() const {
    return _object ? _object->Get<T>() : nullptr;
}
}  // namespace Platform
