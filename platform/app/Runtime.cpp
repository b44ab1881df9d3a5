#include "platform/app/Runtime.h"

#include "platform/app/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/Graphics.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiRuntime.h"

namespace Platform {

void ResetRuntime(std::uint64_t aSeed) {
    World::Reset();
    FrameLoop::Reset();
    Physics::Reset();
    Tweens::Reset();
    UiRuntime::Reset();
    Time::Reset();
    Random::Seed(aSeed);
    Resources::Reset();
    Store::Reset();
    // After the frame loop's reset, as both install hooks; the window's event pump must
    // come before Input's frame start so this frame's events count this frame.
    Graphics::Reset();
    Input::Reset();
}

}  // namespace Platform
