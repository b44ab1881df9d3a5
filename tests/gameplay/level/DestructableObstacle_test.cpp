// Breakable glass and crystals.
#include "gameplay/level/DestructableObstacle.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/Markers.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/BreakableBody.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

using namespace GameplayTesting;

namespace {

// Covers how an obstacle gets from a demolish request to its fragments, and what may make that
// request. Glass comes from the shared fixture and is broken by direct calls, while the crystal
// made here is broken by the ball entering its trigger.
class DestructableObstacleTest : public GameplayTest {
protected:
    /// A crystal: a breakable icosphere with a trigger, marked and counted as a crystal,
    /// with confetti that waits to be played.
    DestructableObstacle& MakeCrystal(const glm::vec3& aAt) {
        Platform::SceneObject& crystal = Create("Crystal");
        // Inactive while it is assembled, so its components wake together with the mesh, the flags
        // and the confetti already in place.
        crystal.SetActive(false);
        crystal.Transform().Position(aAt);
        auto& trigger = crystal.AddComponent<Platform::SphereCollider>();
        trigger.Radius(0.5f);
        trigger.IsTrigger(true);
        crystal.AddComponent<Platform::BreakableBody>().mesh =
            Platform::MeshBuilders::Icosphere(0.4f, 1);
        crystal.AddComponent<Crystal>();
        auto& obstacle = crystal.AddComponent<DestructableObstacle>();
        // Has to be set before Init() runs: without this flag Init() leaves the breakable body
        // uninitialised and later demolish requests are ignored.
        obstacle.isInitByMethod = true;
        obstacle.isStatic = true;
        auto& gem = crystal.AddComponent<CrystalGem>();
        crystal.AddComponent<Korvel::Core::KorEntity>();
        Platform::SceneObject& confetti = Create("Confetti", &crystal.Transform());
        auto& particles = confetti.AddComponent<Platform::ParticleSystem>();
        // Silent from the start, so confetti seen emitting later must have been set off by the
        // break.
        particles.playOnAwake = false;
        gem.confetti = &particles;
        crystal.SetActive(true);
        obstacle.Init();
        Korvel::Core::KorEngine::AddEntity(crystal);
        return obstacle;
    }
};

TEST_F(DestructableObstacleTest, DemolishBreaksOneFrameLaterAndLaunchesTheFragmentsUpward) {
    DestructableObstacle& glass = MakeGlass({0, 3, 0});
    glass.minYPower = 3.0f;
    glass.yPower = 5.0f;
    // Several steps with no request: the glass must hang at its height of 3 and not drop under
    // gravity.
    world.Step(5);
    EXPECT_NEAR(glass.Transform().Position().y, 3.0f, 1e-4f);  // held in place

    glass.Demolish();
    // The request only raises the flag. The body is still whole until the next step carries the
    // break out, so code that needs the fragments has to wait for that step.
    EXPECT_TRUE(glass.isReadyToDemolish);
    EXPECT_FALSE(glass.rigid->IsDemolished());
    world.Step();
    ASSERT_TRUE(glass.rigid->IsDemolished());
    const auto fragments = glass.rigid->Fragments();
    ASSERT_FALSE(fragments.empty());
    for (Platform::SceneObject* fragment : fragments) {
        const glm::vec3 velocity = fragment->Get<Platform::Rigidbody>()->Velocity();
        // The upward speed lies between minYPower and yPower, here 3 and 5, so every fragment
        // rises. Sideways it stays within 1 either way, and in depth it runs from -20 to 2, mostly
        // towards negative z.
        EXPECT_GE(velocity.y, 3.0f);
        EXPECT_LE(velocity.y, 5.0f);
        EXPECT_GE(velocity.x, -1.0f);
        EXPECT_LE(velocity.x, 1.0f);
        EXPECT_GE(velocity.z, -20.0f);
        EXPECT_LE(velocity.z, 2.0f);
    }
}

TEST_F(DestructableObstacleTest, AnObjectNotInitialisedByMethodNeverBreaks) {
    DestructableObstacle& glass = MakeGlass({0, 3, 0});
    Platform::SceneObject& other = Create("Plain");
    other.SetActive(false);
    other.AddComponent<Platform::BreakableBody>().mesh = Platform::MeshBuilders::Box({1, 1, 1});
    auto& plain = other.AddComponent<DestructableObstacle>();
    other.SetActive(true);
    // The flag isInitByMethod was left at its default, so this call must do nothing, and the
    // request after it must not even mark the obstacle as ready.
    plain.Init();
    plain.Demolish();
    world.Step(3);
    EXPECT_FALSE(plain.rigid->IsInitialized());
    EXPECT_FALSE(plain.rigid->IsDemolished());
    EXPECT_FALSE(plain.isReadyToDemolish);
    // The glass beside it is properly initialised, which shows that the refused request did not
    // reach another obstacle either.
    EXPECT_FALSE(glass.rigid->IsDemolished());
}

TEST_F(DestructableObstacleTest, DisablingAndEnablingKeepsOneSubscription) {
    DestructableObstacle& glass = MakeGlass({0, 3, 0});
    ASSERT_EQ(glass.rigid->demolished.HandlerCount(), 1u);
    glass.Enabled(false);
    EXPECT_EQ(glass.rigid->demolished.HandlerCount(), 0u);
    glass.Enabled(true);
    // Enabling what is already enabled must not subscribe again; with two handlers one break would
    // be handled twice.
    glass.Enabled(true);
    EXPECT_EQ(glass.rigid->demolished.HandlerCount(), 1u);
    // Switching the whole object off and on takes another route than the component's own flag, and
    // has to end with one handler too.
    glass.Object().SetActive(false);
    glass.Object().SetActive(true);
    EXPECT_EQ(glass.rigid->demolished.HandlerCount(), 1u);
}

TEST_F(DestructableObstacleTest, TheBallRollingIntoACrystalShattersItAndSetsOffTheConfetti) {
    DestructableObstacle& crystal = MakeCrystal({3, 1, 0});
    auto crystals = Korvel::Core::KorEngine::GetNodes<CrystalNode>();
    // One node means the engine has matched the assembled object as a crystal, so the components
    // added by the helper are enough for it.
    EXPECT_EQ(crystals->Count(), 1);
    // Taken while the crystal is whole, so the checks after the break look at the same particle
    // system even though it has left its parent by then.
    Platform::ParticleSystem* confetti = crystal.Object().Get<CrystalGem>()->confetti.Get();

    // Something that is not the ball passes through first: nothing happens.
    Platform::SceneObject& stone = Create("Stone");
    // Starts 2 above the crystal's centre and falls through its trigger, so a body does enter and
    // is turned away for not being the ball.
    stone.Transform().Position({3, 3, 0});
    stone.AddComponent<Platform::SphereCollider>().Radius(0.3f);
    stone.AddComponent<Platform::Rigidbody>();
    world.Step(40);
    EXPECT_FALSE(crystal.isReadyToDemolish);

    Ball ball = MakeBall({0, 1, 0}, false);
    ball.body->Velocity({3, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return crystal.rigid->IsDemolished(); }, 120));
    EXPECT_TRUE(crystal.isReadyToDemolish);
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(confetti->IsEmitting());
    EXPECT_EQ(confetti->Transform().Parent(), nullptr);  // it outlives the crystal
    EXPECT_TRUE(confetti->Object().ActiveInHierarchy());
}

}  // namespace
