#pragma once

#include "platform/scene/ComponentKind.h"

namespace Korvel::Core {

class KorEntity;

/// What the engine tells every family: entities registered and unregistered, and
/// components added or removed through a registered entity.
class IFamily {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(KorEntity& aEntity,
                                const Platform::ComponentKind& aComponentType) = 0;
    virtual void ComponentRemoved(KorEntity& aEntity,
                                  const Platform::ComponentKind& aComponentType) = 0;
    virtual void EntityAdded(KorEntity& aEntity) = 0;
    virtual void EntityRemoved(KorEntity& aEntity) = 0;
};

}  // namespace Korvel::Core
