#include "core/runtime/CoreRuntime.h"

#include "core/engine/KorEntity.h"
#include "platform/resources/ComponentRegistry.h"

namespace Korvel::Core {

CoreRuntime::CoreRuntime() {
    // Scene and template files make objects entities by giving them one.
    Platform::ComponentRegistry::Instance().AddComponent<KorEntity>();
}

CoreRuntime::~CoreRuntime() = default;

}  // namespace Korvel::Core
