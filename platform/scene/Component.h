#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <typeindex>

#include "platform/scene/ComponentKind.h"
#include "platform/scene/ComponentSlab.h"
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
///
/// Cloning (`Clone`, which `World::Instantiate` uses) copies what a component's kind
/// declares in its `Describe` and leaves run-time state fresh:
/// - a registered kind: a new `T()` gets every described field, inherited ones too, by
///   assignment: values are copied, assets (materials, meshes, settings) stay shared, and
///   `Ref`s into the cloned tree are moved onto the clones (see `CloneContext`). The scene
///   layer holds no field lists; the component registry installs this copy (`KindCloner`).
/// - a kind with no description (a test probe, a helper built only in code) derives from
///   `Cloneable<Derived, Base>`, which copies with the copy constructor.
/// The enabled switch is always carried over. A kind that must carry more than its
/// described fields writes only that extra, in `OnCloned`:
///
///     void Button::OnCloned(const Component& aOriginal) {
///         _targetChosen = static_cast<const Button&>(aOriginal)._targetChosen;
///     }
class Component : public Trackable {
public:
    Component() = default;
    /// A fresh component: no state is copied (see `Clone`), and it belongs to no object.
    Component(const Component& aOther);
    ~Component() override;

    /// Components live in slabs (see `ComponentSlab`); `NewComponent<T>` gives T one of
    /// its own, a plain `new` one shared by size.
    static void* operator new(std::size_t aSize);
    static void operator delete(void* aPointer, std::size_t aSize) noexcept;
    static void* operator new(std::size_t aSize, std::align_val_t aAlign) {
        return ::operator new(aSize, aAlign);
    }
    static void operator delete(void* aPointer, std::size_t /*aSize*/,
                                std::align_val_t aAlign) noexcept {
        // The unsized form: clang declares the sized global ones only with
        // -fsized-deallocation.
        ::operator delete(aPointer, aAlign);
    }
    /// Placement, for `NewComponent`.
    static void* operator new(std::size_t, void* aPlace) noexcept { return aPlace; }

    /// A detached copy of this component for `Instantiate`, as described above; null, and
    /// reported, for a kind that is neither registered nor `Cloneable`.
    [[nodiscard]] std::unique_ptr<Component> Clone() const;
    /// How `Clone` copies a registered kind: a fresh instance with the described fields,
    /// or null for a kind it does not know. Installed by the component registry.
    using KindCloner = std::unique_ptr<Component> (*)(const Component& aOriginal);
    static void UseKindCloner(KindCloner aCloner);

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

    /// Starts a routine on this component and runs it to its first wait. The routine
    /// calls are defined by the routine runner (platform/routines), which sits above the
    /// scene module: a target that uses them links it.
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

protected:
    /// Called on a clone after its fields were copied from `aOriginal` (of the same kind),
    /// before it is attached; copies what the description does not carry but must survive.
    virtual void OnCloned(const Component& /*aOriginal*/) {}
    /// The copy of a kind without a description; `Cloneable` writes it. Null: none.
    [[nodiscard]] virtual std::unique_ptr<Component> CloneUndescribed() const { return nullptr; }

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

/// Clones a kind that has no description through the copy constructor of `Derived`:
/// `class Probe : public Platform::Cloneable<Probe, Platform::Component> { ... };`
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

protected:
    [[nodiscard]] std::unique_ptr<Component> CloneUndescribed() const override {
        return NewComponent<Derived>(static_cast<const Derived&>(*this));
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
