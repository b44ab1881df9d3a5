/*
 * Follows a ball's skill from pointer press to release through the running Gameplay scenario.
 * Climbing() brings the ball to an active clamber skill, and the tests then end it by release, by
 * unregistering the ball, or keep it from starting by removing the scenario.
 */
#include "gameplay/systems/SkillChangeSystem.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/NeutralSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/splines/Spline.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

class SkillChangeTest : public GameplayTest {
protected:
    /// A ball climbing an escalator while the pointer is held.
    Ball Climbing() {
        Platform::Spline& spline = MakeEscalator({{0, 0, 0}, {4, 2.5f, 0}, {8, 5, 0}});
        world.Step();
        // The ball starts a tenth of the way along the spline and 0.05 above it, and gets three
        // steps there before the press.
        Ball ball = MakeBall(spline.InterpolateWorld(0.1f) + glm::vec3(0, 0.05f, 0));
        world.Step(3);
        Press();
        world.Step(10);
        return ball;
    }
};

TEST_F(SkillChangeTest, AQuickTapStartsAndStopsTheSkillInOneFrame) {
    Ball ball = Climbing();
    ASSERT_TRUE(ball.clamber->IsActive());
    Release();
    world.Step();
    EXPECT_FALSE(ball.clamber->IsActive());
    EXPECT_TRUE(ball.body->UseGravity());

    // Press and release inside one frame: chosen, started and stopped at once.
    Platform::Input::Feed(
        Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerDown, {1, 1}));
    // Both events are fed before a single step, so one frame sees the press and the release
    // together.
    Platform::Input::Feed(
        Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerUp, {1, 1}));
    world.Step();
    EXPECT_EQ(&ball.activator->CurrentSkill(), ball.clamber);
    EXPECT_FALSE(ball.clamber->IsActive());
    // No request may be left over, or the skill could start again with no pointer down.
    EXPECT_FALSE(ball.clamber->IsNeedRefresh());
}

TEST_F(SkillChangeTest, UnregisteringTheBallStopsItsSkill) {
    Ball ball = Climbing();
    ASSERT_TRUE(ball.clamber->IsActive());
    KorEngine::RemoveEntity(*ball.object->Get<Korvel::Core::KorEntity>());
    EXPECT_FALSE(ball.clamber->IsActive());
    EXPECT_TRUE(ball.body->UseGravity());
}

TEST_F(SkillChangeTest, WithoutTheGameplayScenarioThePointerDoesNothing) {
    KorEngine::Remove<Gameplay>();
    MakeGlass({1.5f, 1, 0});
    Ball ball = MakeBall({0, 1, 0}, false);
    world.Step(2);
    ASSERT_TRUE(ball.demolish->IsCanUse());
    Press();
    world.Step(30);
    EXPECT_NE(dynamic_cast<NeutralSkill*>(&ball.activator->CurrentSkill()), nullptr);
    EXPECT_FALSE(ball.demolish->IsActive());

    // No new press is fed: the pointer held since before the scenario was added is enough to start
    // the skill.
    KorEngine::Add<Gameplay>(0);
    world.Step(30);  // still held: the neutral skill asks, demolish answers
    EXPECT_TRUE(ball.demolish->IsActive());
}

}  // namespace
