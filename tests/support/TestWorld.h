#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <string>

#include "platform/app/Runtime.h"
#include "platform/scene/World.h"

namespace TestSupport {

/// A fresh platform for one test: its own `Platform::Runtime`, one loaded scene "Test" to
/// build in, and frames stepped at a fixed frame time.
class TestWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit TestWorld(std::uint64_t aSeed = 0);
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    [[nodiscard]] Platform::Scene& Scene() const { return *_scene; }
    /// A new object in the test scene, or under `aParent`.
    Platform::SceneObject& Create(std::string aName = "Object",
                                  Platform::Transform* aParent = nullptr);
    /// Runs `aFrames` frames of `aFrameTime` seconds each.
    void Step(int aFrames = 1, float aFrameTime = FRAME);
    /// Runs frames of `aFrameTime` until at least `aSeconds` of scaled time have passed.
    void StepSeconds(float aSeconds, float aFrameTime = FRAME);

private:
    Platform::Runtime _runtime;
    Platform::Scene* _scene;
};

/// GoogleTest fixture that owns a `TestWorld`.
class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

}  // namespace TestSupport
