// Gems: any body entering one takes it; each floats and sways on its own clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gameplay/level/GemRotator.h"
#include "gameplay/level/GemTrigger.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

class GemTest : public GameplayTest {
protected:
    // The gem has a trigger sphere of radius 0.5 and no body of its own, so whatever enters it has
    // to bring the Rigidbody.
    Platform::SceneObject& MakeGem(const glm::vec3& aAt) {
        Platform::SceneObject& gem = Create("Gem");
        gem.Transform().Position(aAt);
        auto& trigger = gem.AddComponent<Platform::SphereCollider>();
        trigger.Radius(0.5f);
        trigger.IsTrigger(true);
        gem.AddComponent<Tovrik::GemTrigger>();
        return gem;
    }
};

TEST_F(GemTest, AnyBodyEnteringTheGemTakesIt) {
    struct Case {
        const char* name;
        const char* tag;
    };
    for (const Case c : {Case{"the ball", "Player"}, Case{"a fragment", "Untagged"}}) {
        Platform::SceneObject& gem = MakeGem({0, 0, 0});
        Platform::SceneObject& body = Create("Body");
        body.Tag(c.tag);
        // Contact begins when the centres are 0.5 + 0.2 = 0.7 apart, so the body falls 2.3 units
        // before the gem can react.
        body.Transform().Position({0, 3, 0});
        body.AddComponent<Platform::SphereCollider>().Radius(0.2f);
        body.AddComponent<Platform::Rigidbody>();
        EXPECT_TRUE(StepUntil([&] { return !gem.ActiveSelf(); }, 120)) << c.name;
        Platform::World::Destroy(body);
        Platform::World::Destroy(gem);
        // A frame with both objects destroyed separates the cases, since the next one builds its
        // gem and body in the same places.
        world.Step();
    }
}

TEST_F(GemTest, TheGemFloatsBetweenItsBoundsWithThePeriodOfItsSpeed) {
    Platform::SceneObject& gem = Create("Gem");
    gem.Transform().LocalPosition({2, 0, 3});
    auto& rotator = gem.AddComponent<Tovrik::GemRotator>();
    // Both vectors read as speed, amplitude and centre: the height is 0.5 + cos(2t) * 0.1, and the
    // yaw is 90 + cos(t) * 30 degrees.
    rotator.levitation = {2.0f, 0.1f, 0.5f};
    rotator.rotation = {1.0f, 30.0f, 90.0f};
    EXPECT_GE(rotator.Time(), 0.0f);
    EXPECT_LT(rotator.Time(), Tovrik::GemRotator::MAX_START_TIME);

    // Both start outside the reachable range of 0.4 to 0.6, on the wrong side, so the first sample
    // replaces them.
    float low = 1.0f;
    float high = 0.0f;
    const float period = std::numbers::pi_v<float>;  // cos(2t) repeats every π seconds
    const float start = rotator.Time();
    world.StepSeconds(period);
    const float afterPeriod = rotator.Time();
    // At 60 frames a second this is 4 s, longer than the period of about 3.14 s, so both extremes
    // are passed whatever the start time.
    for (int i = 0; i < 240; ++i) {
        world.Step();
        const glm::vec3 at = gem.Transform().LocalPosition();
        low = std::min(low, at.y);
        high = std::max(high, at.y);
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        EXPECT_FLOAT_EQ(at.z, 3.0f);
        EXPECT_NEAR(at.y, 0.5f + std::cos(rotator.Time() * 2.0f) * 0.1f, 1e-5f);
    }
    EXPECT_NEAR(low, 0.4f, 1e-3f);
    EXPECT_NEAR(high, 0.6f, 1e-3f);
    // Time advances in whole frames, so it can miss π by up to one frame.
    EXPECT_NEAR(afterPeriod - start, period, 1.0f / 60.0f);
    const float y = gem.Transform().LocalEulerAngles().y;
    EXPECT_NEAR(y, 90.0f + std::cos(rotator.Time()) * 30.0f, 1e-2f);
}

TEST_F(GemTest, GemsStartAtDifferentTimes) {
    auto& first = Create("A").AddComponent<Tovrik::GemRotator>();
    auto& second = Create("B").AddComponent<Tovrik::GemRotator>();
    // Neither world nor gem has been stepped, so the difference comes from the start times alone.
    EXPECT_NE(first.Time(), second.Time());
}

}  // namespace
