/*
 * Fills the given registry with the physics, UI, render, spline and fx types by calling each
 * module's registration in turn, and pairs the `ThreadPriority` values with text names.
 */
#include "platform/resources/PlatformTypes.h"

#include "platform/fx/FxTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/EnumNames.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/splines/SplineTypes.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

// Each string is tied to its enumerator by hand, so a new enumerator has no name until it gets a
// line here.
void DescribeEnum(EnumNames<ThreadPriority>& aNames) {
    aNames.Type("ThreadPriority")
        .Value("Low", ThreadPriority::Low)
        .Value("BelowNormal", ThreadPriority::BelowNormal)
        .Value("Normal", ThreadPriority::Normal)
        .Value("High", ThreadPriority::High);
}

void RegisterPlatformTypes(ComponentRegistry& aRegistry) {
    // Each platform module with authored components adds its registration here.
    RegisterPhysicsTypes(aRegistry);
    RegisterUiTypes(aRegistry);
    RegisterRenderTypes(aRegistry);
    RegisterSplineTypes(aRegistry);
    RegisterFxTypes(aRegistry);
}

}  // namespace Platform
