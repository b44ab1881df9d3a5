/*
 * Tests how the engine groups a ball's components into nodes: a complete ball forms a
 * MainBallNode, adding a face also forms a SmileBallNode, and removing a skill dissolves the
 * ball's node.
 */
#include "gameplay/nodes/MainBallNode.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

using MainBallNodeTest = GameplayTest;

TEST_F(MainBallNodeTest, TheBallFormsItsNodeWithEverySlotAndTheFaceNodeOnlyWithAFace) {
    // Both lists are fetched before the ball exists and are not fetched again, so the later counts
    // show that they are live.
    auto balls = KorEngine::GetNodes<MainBallNode>();
    auto faces = KorEngine::GetNodes<SmileBallNode>();
    Ball ball = MakeBall({0, 5, 0}, false);
    ASSERT_EQ(balls->Count(), 1);
    EXPECT_EQ(faces->Count(), 0);
    // This reference is read again after the face is added, so the node has to stay valid through
    // that change.
    const MainBallNode& node = balls->Item(0);
    EXPECT_EQ(node.Rigidbody(), ball.body);
    EXPECT_EQ(node.ClamberSkill(), ball.clamber);
    EXPECT_NE(node.CatapultSkill(), nullptr);

    auto& entity = *ball.object->Get<Korvel::Core::KorEntity>();
    entity.Add<SmileEmotions>();
    EXPECT_EQ(faces->Count(), 1);
    EXPECT_EQ(faces->Item(0).SkillActivator(), node.SkillActivator());
}

TEST_F(MainBallNodeTest, ABallMissingASkillIsNotHandled) {
    auto balls = KorEngine::GetNodes<MainBallNode>();
    Ball ball = MakeBall({0, 5, 0}, false);
    auto& entity = *ball.object->Get<Korvel::Core::KorEntity>();
    // The node goes as soon as the component does, with no world step between.
    entity.Remove<CatapultSkill>();
    EXPECT_EQ(balls->Count(), 0);
    world.Step(3);  // the systems run over an empty list
}

}  // namespace
