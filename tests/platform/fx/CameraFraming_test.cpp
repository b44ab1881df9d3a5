#include "platform/fx/CameraFraming.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fx/CameraBrain.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

/// A ball rolling along +x on a wide floor, filmed side-on by a follow camera with the
/// level's offsets through the main camera's brain; beside it a catapult camera with a
/// fixed view.
class CameraFramingTest : public TestSupport::WorldTest {
protected:
    CameraFramingTest() {
        auto& floor = world.Create("Floor");
        floor.Transform().Position({40, -0.5f, 0});
        floor.AddComponent<BoxCollider>().Size({100, 1, 30});
        auto& ballObject = world.Create("Ball");
        ballObject.Transform().Position({0, 0.5f, 0});
        body = &ballObject.AddComponent<Rigidbody>();
        ballObject.AddComponent<SphereCollider>().Radius(0.5f);
        framing = &ballObject.AddComponent<CameraFraming>();
        ball = &ballObject.Transform();

        auto& cameraObject = world.Create("Main Camera");
        cameraObject.Tag(Camera::MAIN_CAMERA_TAG);
        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 55;
        brain = &cameraObject.AddComponent<CameraBrain>();
        follow = &world.Create("CM Follow").AddComponent<VirtualCamera>();
        follow->Priority(15);
        follow->follow = ball;
        follow->followOffset = FOLLOW_OFFSET;
        follow->lookAt = ball;
        follow->lookAtOffset = {1.2f, 0, 0};
        catapult = &world.Create("CM Catapult").AddComponent<VirtualCamera>();
        catapult->Priority(0);
        catapult->follow = ball;
        catapult->followOffset = CATAPULT_OFFSET;
        catapult->lookAt = ball;
        catapult->lookAtOffset = {1.5f, 0.5f, 0};
        catapult->framed = false;
    }

    /// Where the ball should be across the picture for its travel along x now.
    [[nodiscard]] float LeadFor(float aVelocityX) const {
        return 0.5f - framing->lead * std::clamp(aVelocityX / framing->fullSpeed, -1.0f, 1.0f);
    }
    /// Where the ball is in the picture (0..1 from the lower left).
    [[nodiscard]] glm::vec2 BallInPicture() const {
        return glm::vec2(camera->WorldToViewportPoint(ball->Position()));
    }

    static constexpr glm::vec3 FOLLOW_OFFSET{0, 8, -15};
    static constexpr glm::vec3 CATAPULT_OFFSET{1.5f, 1.5f, -13};

    Rigidbody* body = nullptr;
    CameraFraming* framing = nullptr;
    Transform* ball = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* follow = nullptr;
    VirtualCamera* catapult = nullptr;
};

TEST_F(CameraFramingTest, TheBallRollsInTheLowerThirdLookingAheadOnAStraightAndThroughATurn) {
    world.Step();
    // At rest: in the lower third, across the middle, the view from further above.
    EXPECT_NEAR(BallInPicture().y, framing->height, 0.01f);
    EXPECT_NEAR(BallInPicture().x, 0.5f, 0.01f);
    const glm::vec3 offset = camera->Transform().Position() - ball->Position();
    EXPECT_NEAR(glm::length(offset), glm::length(FOLLOW_OFFSET), 1e-3f);
    EXPECT_GT(offset.y / glm::length(offset), FOLLOW_OFFSET.y / glm::length(FOLLOW_OFFSET));

    body->Velocity({8, 0, 0});
    world.StepSeconds(1.5f);
    ASSERT_GT(body->Velocity().x, 5.0f);  // rolling on
    EXPECT_NEAR(BallInPicture().y, framing->height, 0.01f);
    // Behind the middle, so the picture shows what is coming.
    EXPECT_LT(BallInPicture().x, 0.5f - framing->lead / 2);
    EXPECT_NEAR(BallInPicture().x, LeadFor(body->Velocity().x), 0.02f);

    // The track turns back: the lead swings over to the other side, a little each frame.
    body->Velocity({-8, 0, 0});
    glm::vec3 forward = camera->Transform().Forward();
    float largestTurn = 0.0f;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        const glm::vec3 now = camera->Transform().Forward();
        largestTurn = std::max(largestTurn, glm::degrees(std::acos(std::min(
                                                glm::dot(now, forward), 1.0f))));
        forward = now;
        lowest = std::min(lowest, BallInPicture().y);
        highest = std::max(highest, BallInPicture().y);
    }
    EXPECT_LT(largestTurn, 0.6f);  // no snapping
    EXPECT_GT(lowest, framing->height - 0.01f);
    EXPECT_LT(highest, framing->height + 0.01f);
    ASSERT_LT(body->Velocity().x, -1.0f);  // rolling back
    EXPECT_GT(BallInPicture().x, 0.5f);
    EXPECT_NEAR(BallInPicture().x, LeadFor(body->Velocity().x), 0.02f);
}

TEST_F(CameraFramingTest, ThePulledCatapultShowsItsOwnFixedViewAndHandsBackToTheFraming) {
    body->Velocity({8, 0, 0});
    world.StepSeconds(1.0f);
    catapult->Priority(catapult->Priority() + 20);
    world.StepSeconds(brain->blendTime + 0.1f);
    ASSERT_EQ(brain->ActiveVirtualCamera(), catapult);
    // The authored placement, unchanged by the ball's framing.
    const glm::vec3 eye = ball->Position() + CATAPULT_OFFSET;
    EXPECT_LT(glm::distance(camera->Transform().Position(), eye), 1e-3f);
    const glm::vec3 toLook = glm::normalize(ball->Position() + glm::vec3(1.5f, 0.5f, 0) - eye);
    EXPECT_GT(glm::dot(camera->Transform().Forward(), toLook), 0.9999f);

    catapult->Priority(catapult->Priority() - 20);
    world.StepSeconds(brain->blendTime + 0.1f);
    ASSERT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_NEAR(BallInPicture().y, framing->height, 0.01f);
}

TEST(CameraFramingRaise, TurnsTheOffsetUpKeepingItsLengthAndNeverOverTheTop) {
    TestSupport::TestWorld world;
    auto& framing = world.Create("Ball").AddComponent<CameraFraming>();
    const struct {
        glm::vec3 offset;
        float raise;
        float elevation;  // degrees above level, after
    } cases[] = {
        {{0, 8, -15}, 16, 28.07f + 16},
        {{0, 8, -15}, 0, 28.07f},
        {{-10, 0, 0}, 30, 30},
        {{0, 8, -15}, 80, 85},  // held short of straight down
        {{0, -5, 5}, 10, -35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("raise " + std::to_string(c.raise));
        framing.raise = c.raise;
        const glm::vec3 raised = framing.RaisedOffset(c.offset);
        EXPECT_NEAR(glm::length(raised), glm::length(c.offset), 1e-4f);
        EXPECT_NEAR(glm::degrees(std::asin(raised.y / glm::length(raised))), c.elevation, 0.05f);
        // Same side of the target.
        EXPECT_GT(glm::dot(glm::vec2(raised.x, raised.z), glm::vec2(c.offset.x, c.offset.z)), 0);
    }
    framing.raise = 20;
    EXPECT_EQ(framing.RaisedOffset({0, 6, 0}), glm::vec3(0, 6, 0));
}

}  // namespace
