/*
 * Loads the first level through the LevelPlay fixture and checks the state a player meets before
 * release. It compares what the scene holds with what the engine registered, then runs frames to
 * see that the ball stays put and a camera tracks it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/engine/KorEngine.h"
#include "gameplay/content/LevelPlay.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/Markers.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/nodes/MainBallNode.h"
#include "platform/base/Diagnostics.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

using namespace ContentTesting;
using Korvel::Core::KorEngine;

namespace {

class Level1Test : public LevelPlay {};

TEST_F(Level1Test, LoadsWithoutErrorsAndRegistersItsBallAndCrystals) {
    // The count is compared with its earlier value, so errors from before the load do not matter.
    const unsigned errorsBefore = Platform::Diagnostics::ErrorCount();
    // Stops on failure, as the ball accessors used below need the loaded MainBall.
    ASSERT_TRUE(Load("Level1"));
    world.Step(5);
    EXPECT_EQ(Platform::Diagnostics::ErrorCount(), errorsBefore);

    EXPECT_EQ(KorEngine::GetNodes<MainBallNode>()->Count(), 1);
    EXPECT_EQ(KorEngine::GetNodes<CrystalNode>()->Count(),
              static_cast<int>(Platform::World::FindAll<CrystalGem>().size()));
    EXPECT_GE(Platform::World::FindAll<CrystalGem>().size(), 3u);
    EXPECT_EQ(Platform::World::FindAll<Glass>().size(), 1u);

    // Waiting at the start: everything the start area holds is weightless.
    const auto* starter = Platform::World::FindFirst<BallStarter>();
    ASSERT_NE(starter, nullptr);
    // Compares addresses: the starter must hold this very body, not merely some ball.
    ASSERT_EQ(starter->ball.Get(), &BallBody());
    EXPECT_FALSE(BallBody().UseGravity());
    const glm::vec3 start = BallPosition();
    world.Step(60);
    EXPECT_NEAR(glm::distance(BallPosition(), start), 0.0f, 1e-3f);

    // A camera follows the ball.
    bool isFollowed = false;
    // One following camera among the live ones is enough.
    for (const auto* camera : Platform::VirtualCamera::Live()) {
        isFollowed |= camera->follow.Get() == &BallObject().Transform();
    }
    EXPECT_TRUE(isFollowed);
}

}  // namespace
