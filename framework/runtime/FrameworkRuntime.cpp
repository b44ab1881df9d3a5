/*
 * Registers the content types of the framework's modules with the shared component registry, after
 * the state members have been constructed.
 */
#include "framework/runtime/FrameworkRuntime.h"

#include "framework/cameras/CameraTypes.h"
#include "framework/filters/FilterTypes.h"
#include "framework/fsm/KorFsmAgent.h"
#include "framework/pools/PoolTypes.h"
#include "framework/scene/SceneLoader.h"
#include "platform/resources/ComponentRegistry.h"

namespace Korvel {

FrameworkRuntime::FrameworkRuntime() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    Fsm::RegisterFsmTypes(registry);
    Pools::RegisterPoolTypes(registry);
    Scene::RegisterSceneTypes(registry);
    Filters::RegisterFilterTypes(registry);
    Cameras::RegisterCameraTypes(registry);
}

// The members are destroyed in reverse order of declaration, so the task state goes last.
FrameworkRuntime::~FrameworkRuntime() = default;

}  // namespace Korvel
