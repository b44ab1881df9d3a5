#include "platform/resources/PlatformTypes.h"

#include "platform/resources/ComponentRegistry.h"

namespace Platform {

void RegisterPlatformTypes(ComponentRegistry& aRegistry) {
    // Platform modules with authored components add their registration here, e.g.
    // RegisterPhysicsTypes(aRegistry);
    (void)aRegistry;
}

}  // namespace Platform
