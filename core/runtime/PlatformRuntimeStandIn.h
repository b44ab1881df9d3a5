#pragma once

#include <cstdint>

#include "platform/app/Runtime.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformTypes.h"

namespace Korvel::Core {

/// Stands in for the platform's runtime object where a layer stack needs one as its
/// first member: constructing it starts the platform afresh (random source seeded with
/// `aSeed`) with its content types registered; destroying it tears the platform's state
/// down, after the layers declared after it are gone. `Platform::Runtime` takes its place
/// once the platform owns its state in one object.
class PlatformRuntimeStandIn {
public:
    explicit PlatformRuntimeStandIn(std::uint64_t aSeed = 0) {
        Platform::ResetRuntime(aSeed);
        Platform::RegisterPlatformTypes(Platform::ComponentRegistry::Instance());
    }
    ~PlatformRuntimeStandIn() { Platform::ResetRuntime(); }
    PlatformRuntimeStandIn(const PlatformRuntimeStandIn&) = delete;
    PlatformRuntimeStandIn& operator=(const PlatformRuntimeStandIn&) = delete;
};

}  // namespace Korvel::Core
