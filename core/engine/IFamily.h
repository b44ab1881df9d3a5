#pragma once

#include "platform/scene/ComponentKind.h"

namespace Platform {
class Component;
}

namespace Korvel::Core {

class KorEntity;

/// What the engine tells every family: entities registered and unregistered, components
/// added or removed through a registered entity, and components of a registered entity
/// that the platform is about to destroy.
class IFamily {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(KorEntity& aEntity,
                                const Platform::ComponentKind& aComponentType) = 0;
    virtual void ComponentRemoved(KorEntity& aEntity,
                                  const Platform::ComponentKind& aComponentType) = 0;
    virtual void EntityAdded(KorEntity& aEntity) = 0;
    virtual void EntityRemoved(KorEntity& aEntity) = 0;
    virtual void ComponentDestroyed(KorEntity& aEntity, const Platform::Component& aComponent) = 0;
};

}  // namespace Korvel::Core
