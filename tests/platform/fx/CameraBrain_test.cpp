/*
 * Checks which virtual camera the brain shows and how it moves the main camera between them. The
 * fixture sets up a camera that follows a ball and a fixed one with a lower priority. The tests
 * change priorities or switch cameras on and off, step the world so that the brain chooses again,
 * and then read its position.
 */
#include "platform/fx/CameraBrain.h"

#include <gtest/gtest.h>

#include "platform/fx/VirtualCamera.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

class CameraBrainTest : public TestSupport::WorldTest {
protected:
    CameraBrainTest() {
        ball = &world.Create("Ball").Transform();
        ball->Position({5, 1, 0});
        brain = &world.Create("Main Camera").AddComponent<CameraBrain>();
        brain->blendTime = 0.5f;
        follow = &world.Create("CM Follow").AddComponent<VirtualCamera>();
        follow->follow = ball;
        follow->followOffset = {0, 2, -10};
        follow->lookAt = ball;
        catapult = &world.Create("CM Catapult").AddComponent<VirtualCamera>();
        catapult->Transform().Position({0, 20, -5});
        catapult->Priority(5);
    }
    [[nodiscard]] glm::vec3 CameraPosition() const { return brain->Transform().Position(); }

    Transform* ball;
    CameraBrain* brain;
    VirtualCamera* follow;
    VirtualCamera* catapult;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndBlendsOnAChange) {
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is taken at once
    EXPECT_LT(glm::distance(CameraPosition(), glm::vec3(5, 3, -10)), 1e-4f);
    // Looking at the ball.
    const glm::vec3 toBall = glm::normalize(glm::vec3(0, -2, 10));
    // The camera stands at the ball plus the offset, (5, 1, 0) + (0, 2, -10) = (5, 3, -10), so the
    // way to the ball is (0, -2, 10).
    EXPECT_GT(glm::dot(brain->Transform().Forward(), toBall), 0.9999f);

    // The catapult skill's raise by 20 takes over, with a short blend.
    catapult->Priority(catapult->Priority() + 20);
    world.Step(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), catapult);
    EXPECT_TRUE(brain->IsBlending());
    // Three steps into the blend the camera must have left the old view without having reached the
    // new one.
    const glm::vec3 midway = CameraPosition();
    EXPECT_GT(glm::distance(midway, glm::vec3(5, 3, -10)), 0.01f);
    EXPECT_GT(glm::distance(midway, glm::vec3(0, 20, -5)), 0.01f);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_LT(glm::distance(CameraPosition(), glm::vec3(0, 20, -5)), 1e-4f);

    // Lowered again: back to the follow camera, which has kept up with the ball.
    catapult->Priority(catapult->Priority() - 20);
    ball->Position({9, 1, 0});
    // The wait exceeds the blend time of 0.5 seconds, so the camera has arrived.
    world.StepSeconds(0.6f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_LT(glm::distance(CameraPosition(), glm::vec3(9, 3, -10)), 1e-4f);
}

TEST_F(CameraBrainTest, InactiveOrDestroyedCamerasAreNotShown) {
    catapult->Priority(100);
    // Switched off before the first step, the catapult camera must lose despite its higher
    // priority.
    catapult->Object().SetActive(false);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    catapult->Object().SetActive(true);
    world.StepSeconds(0.6f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), catapult);
    // The shown camera disappears here, so the brain has to let go of it and still complete the
    // move to the other.
    World::Destroy(catapult->Object());
    world.StepSeconds(0.6f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_LT(glm::distance(CameraPosition(), glm::vec3(5, 3, -10)), 1e-4f);
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheLastCameraMadeLive) {
    catapult->Priority(follow->Priority());
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), catapult);
    // Switching off and on makes this camera the latest one live while the priorities stay equal.
    // One step is enough, because the active camera changes when a blend starts, not when it ends.
    follow->Enabled(false);
    follow->Enabled(true);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
}

}  // namespace
