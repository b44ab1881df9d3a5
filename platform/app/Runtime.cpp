#include "platform/app/Runtime.h"

#include "platform/app/FrameLoop.h"
#include "platform/random/Random.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace Platform {

void ResetRuntime(std::uint64_t aSeed) {
    World::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Random::Seed(aSeed);
    Graphics::Reset();  // after FrameLoop::Reset: reinstalls the render hooks
}

}  // namespace Platform
