#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "core/engine/Event.h"
#include "core/engine/OrderedList.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Core {

/// The component that makes a scene object an entity of the engine. Components added
/// and removed through it (`Add<T>`, `Remove`) are announced, so the families follow;
/// components attached or destroyed on the scene object directly are not, but a node
/// never outlives a component it holds: one destroyed directly leaves its nodes when the
/// platform destroys it.
class KorEntity : public Platform::Component {
public:
    using ComponentChangeDelegate =
        Delegate<void(KorEntity& aEntity, const Platform::ComponentKind& aComponentType)>;
    using EntityDelegate = Delegate<void(KorEntity& aEntity)>;

    Event<KorEntity&, const Platform::ComponentKind&> EventComponentAdded;
    Event<KorEntity&, const Platform::ComponentKind&> EventComponentRemoved;
    Event<KorEntity&> EventEntityAddedToEngine;
    Event<KorEntity&> EventEntityRemovedFromEngine;

    KorEntity() = default;
    ~KorEntity() override;

    /// True between registration with the engine and unregistration.
    [[nodiscard]] bool IsAddedToEngine() const { return _isAddedToEngine; }

    /// World position and rotation of the scene object.
    [[nodiscard]] glm::vec3 Position() const { return Transform().Position(); }
    void Position(const glm::vec3& aValue) { Transform().Position(aValue); }
    [[nodiscard]] glm::quat Rotation() const { return Transform().Rotation(); }
    void Rotation(const glm::quat& aValue) { Transform().Rotation(aValue); }

    /// Whether the scene object holds a component that is of the kind (the entity
    /// itself counts for `KorEntity`).
    [[nodiscard]] bool Has(const Platform::ComponentKind& aType) const {
        return Object().Has(aType);
    }
    template <class T>
    [[nodiscard]] bool Has() const {
        return Object().Has<T>();
    }
    /// The scene object's first component of the kind, or null.
    [[nodiscard]] Platform::Component* Get(const Platform::ComponentKind& aType) const {
        return Object().Get(aType);
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        return Object().Get<T>();
    }

    /// Attaches a new T to the scene object, then announces it.
    template <class T, class... Args>
    T& Add(Args&&... aArgs) {
        T& component = Object().AddComponent<T>(std::forward<Args>(aArgs)...);
        if (EventComponentAdded.HasListeners()) {
            EventComponentAdded.Raise(*this, Platform::KindOf<T>());
        }
        return component;
    }

    /// Asks the platform to destroy `aComponent` (at the end of the frame), then
    /// announces the removal of its kind `T`.
    template <class T>
    T& Remove(T& aComponent) {
        DestroyComponent(aComponent);
        if (EventComponentRemoved.HasListeners()) {
            EventComponentRemoved.Raise(*this, Platform::KindOf<T>());
        }
        return aComponent;
    }
    /// Removes the first component of kind T; null (and nothing happens) when there is none.
    template <class T>
    T* Remove() {
        T* component = Get<T>();
        if (component != nullptr) {
            Remove(*component);
        }
        return component;
    }

    /// Asks the platform to destroy the component at the end of the current frame; it is
    /// still found until then.
    virtual void DestroyComponent(Platform::Component& aComponent);

    /// Called by the engine when it registers / unregisters the entity.
    void OnAddedToEngine();
    void OnRemovedFromEngine();

    /// A registered entity that is destroyed unregisters itself first, so the engine and
    /// the families never keep a dangling entity.
    void OnDestroy() override;
    /// While registered: the families drop the nodes that hold the sibling.
    void OnSiblingDestroy(Platform::Component& aSibling) override;

    /// Content files name it "KorEntity"; it has no authored fields.
    static void Describe(Platform::TypeBuilder<KorEntity>& aType);

private:
    template <class, class>
    friend class OrderedList;
    friend class KorEngine;

    bool _isAddedToEngine = false;
    ListHint _listHint;
};

}  // namespace Korvel::Core
