#include "platform/app/Runtime.h"

#include "platform/app/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiRuntime.h"

namespace Platform {

void ResetRuntime(std::uint64_t aSeed) {
    World::Reset();
    FrameLoop::Reset();
    Tweens::Reset();
    UiRuntime::Reset();
    Physics::Reset();
    Time::Reset();
    Random::Seed(aSeed);
    Resources::Reset();
    Store::Reset();
    Input::Reset();  // after the frame loop's reset: it installs a hook
    Graphics::Reset();  // after FrameLoop::Reset: reinstalls the render hooks
}

}  // namespace Platform
