/*
 * Builds the test scene on a fresh runtime and moves time forward by running whole frames of the
 * platform's loop, either a given number or until the scaled clock has advanced far enough.
 */
#include "support/TestWorld.h"

#include "platform/app/FrameLoop.h"
#include "platform/time/Time.h"

namespace TestSupport {

// The runtime is declared before the scene pointer, so it exists when CreateScene runs.
TestWorld::TestWorld(std::uint64_t aSeed)
    : _runtime(aSeed), _scene(&Platform::SceneManager::CreateScene("Test")) {}

Platform::SceneObject& TestWorld::Create(std::string aName, Platform::Transform* aParent) {
    if (aParent != nullptr) {
        return Platform::World::Create(std::move(aName), aParent);
    }
    return _scene->CreateObject(std::move(aName));
}

void TestWorld::Step(int aFrames, float aFrameTime) {
    for (int i = 0; i < aFrames; ++i) {
        Platform::FrameLoop::RunFrame(aFrameTime);
    }
}

void TestWorld::StepSeconds(float aSeconds, float aFrameTime) {
    if (Platform::Time::TimeScale() <= 0.0f) {
        return;  // the scaled clock stands still
    }
    // The small slack keeps rounding in the summed frame times from costing an extra frame when
    // the target falls on a frame boundary.
    const double until = Platform::Time::TimeSinceStart() + aSeconds - 1e-9;
    while (Platform::Time::TimeSinceStart() < until) {
        Platform::FrameLoop::RunFrame(aFrameTime);
    }
}

}  // namespace TestSupport
