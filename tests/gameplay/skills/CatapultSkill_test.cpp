#include "gameplay/skills/CatapultSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/logger/A.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/CameraBrain.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/Near.h"
#include "support/Recorder.h"

using namespace GameplayTesting;

namespace {

using TestSupport::Near;

constexpr glm::vec3 CATAPULT_AT{5, 2, 0};
constexpr glm::vec3 LAUNCH{9.45f, 10.4f, 0};
constexpr int CATAPULT_CAMERA_PRIORITY = 5;

constexpr float TOLERANCE = 2e-3f;

/// A level where catapults are open (level 3), a catapult at `CATAPULT_AT`, a ball resting
/// on it with gravity off, a fixed main camera in front, the pointer plane and "CM Catapult".
class CatapultSkillTest : public GameplayTest {
protected:
    CatapultSkillTest() : GameplayTest("Level4") {
        catapult = &MakeCatapult(CATAPULT_AT);
        ball = MakeBall(CATAPULT_AT, false);
        camera = &MakePointerView(ball, {4, 1.5f, -10});
        catapultCamera = &MakeCatapultCamera();
        world.Step();
    }

    Platform::VirtualCamera& MakeCatapultCamera() {
        auto& virtualCamera = Create("CM Catapult").AddComponent<Platform::VirtualCamera>();
        virtualCamera.Priority(CATAPULT_CAMERA_PRIORITY);
        return virtualCamera;
    }

    [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& aWorld) const {
        return glm::vec2(camera->WorldToScreenPoint(aWorld));
    }
    [[nodiscard]] glm::vec3 At() const { return At(ball); }
    [[nodiscard]] static glm::vec3 At(const Ball& aBall) {
        return aBall.object->Transform().Position();
    }
    /// Takes a ball out of play (unregistered and switched off).
    static void Retire(const Ball& aBall) {
        Korvel::Core::KorEngine::RemoveEntity(*aBall.object->Get<Korvel::Core::KorEntity>());
        aBall.object->SetActive(false);
    }
    /// A new ball resting on the catapult, alone in play.
    Ball FreshBall() {
        Retire(ball);
        ball = MakeBall(CATAPULT_AT, false);
        world.Step();
        return ball;
    }

    /// Presses over `aWorld` and runs the first frame of the pull.
    void PullFrom(const glm::vec3& aWorld) {
        Press(ScreenOf(aWorld));
        world.Step();
    }
    /// Moves the pointer over `aWorld` and runs one frame.
    void DragTo(const glm::vec3& aWorld) {
        MovePointer(ScreenOf(aWorld));
        world.Step();
    }

    CatapultPoint* catapult = nullptr;
    Ball ball;
    Platform::Camera* camera = nullptr;
    Platform::VirtualCamera* catapultCamera = nullptr;
};

TEST_F(CatapultSkillTest, HoldingInReachHoldsTheBallAndDragsItWithThePointer) {
    ASSERT_TRUE(ball.catapult->IsCanUse());
    ASSERT_FALSE(ball.catapult->IsActive());

    // The first pulled frame only notes the pointer, wherever it is over the plane (here
    // near the origin, where taking the point itself as the move would stay in reach).
    PullFrom({0.3f, 0.2f, 0});
    EXPECT_EQ(&ball.activator->CurrentSkill(), ball.catapult);
    EXPECT_TRUE(ball.catapult->IsActive());
    EXPECT_FALSE(ball.body->UseGravity());
    EXPECT_TRUE(ball.body->IsKinematic());
    EXPECT_EQ(catapultCamera->Priority(), CATAPULT_CAMERA_PRIORITY + 20);
    EXPECT_TRUE(Near(At(), CATAPULT_AT, 1e-6f));

    // A finger at rest moves nothing, even when the view (and so its plane point) moves.
    world.Step(10);
    camera->Transform().Position({3, 1, -9});
    world.Step(5);
    EXPECT_TRUE(Near(At(), CATAPULT_AT, 1e-6f));
    camera->Transform().Position({4, 1.5f, -10});
    world.Step();

    // A drag moves the ball by the pointer's move on the plane, in x and y only.
    DragTo({-0.2f, -0.1f, 0});
    EXPECT_TRUE(Near(At(), CATAPULT_AT + glm::vec3(-0.5f, -0.3f, 0), TOLERANCE));
    EXPECT_TRUE(ball.catapult->IsActive());
    // The pull points from the ball (as the frame began) to the middle of the anchors.
    world.Step();
    EXPECT_TRUE(Near(ball.catapult->force, glm::vec3(1.5f, 1.3f, 0), TOLERANCE));

    Release();
    world.Step();
    EXPECT_FALSE(ball.catapult->IsActive());
    EXPECT_TRUE(ball.catapult->IsUsed());
    EXPECT_TRUE(ball.body->UseGravity());
    EXPECT_FALSE(ball.body->IsKinematic());
    EXPECT_EQ(catapultCamera->Priority(), CATAPULT_CAMERA_PRIORITY);
}

TEST_F(CatapultSkillTest, ABallArrivingInReachAsThePointerGoesDownIsPulledOnThatFrame) {
    ball.object->Transform().Position({20, 2, 0});
    world.Step();
    ASSERT_FALSE(ball.catapult->IsCanUse());
    ball.object->Transform().Position(CATAPULT_AT);
    Press(ScreenOf(CATAPULT_AT));
    world.Step();
    EXPECT_TRUE(ball.catapult->IsActive());
}

TEST_F(CatapultSkillTest, AMoveThatWouldTakeTheBallFourFromTheCatapultIsDroppedWhole) {
    PullFrom(CATAPULT_AT);
    DragTo(CATAPULT_AT + glm::vec3(0, 3.9f, 0));
    EXPECT_TRUE(Near(At(), CATAPULT_AT + glm::vec3(0, 3.9f, 0), TOLERANCE));

    DragTo(CATAPULT_AT + glm::vec3(0, 4.1f, 0));  // not clamped to 4: not moved at all
    EXPECT_TRUE(Near(At(), CATAPULT_AT + glm::vec3(0, 3.9f, 0), TOLERANCE));
    EXPECT_TRUE(ball.catapult->IsActive());

    // The limit does not stick: the next move back within reach is taken from there.
    DragTo(CATAPULT_AT + glm::vec3(0.5f, 4.0f, 0));
    EXPECT_TRUE(Near(At(), CATAPULT_AT + glm::vec3(0.5f, 3.8f, 0), TOLERANCE));
}

TEST_F(CatapultSkillTest, TheDragStopsAtXThreePointTwoThenAtYZeroPointEightThenLaunches) {
    PullFrom(CATAPULT_AT);
    DragTo({3.2f, 1.5f, 0});  // x reaches its limit with this move
    EXPECT_TRUE(Near(At(), {3.2f, 1.5f, 0}, TOLERANCE));

    DragTo({2.7f, 1.2f, 0});  // from now on only y follows
    EXPECT_TRUE(Near(At(), {3.2f, 1.2f, 0}, TOLERANCE));
    DragTo({3.7f, 0.8f, 0});
    EXPECT_TRUE(Near(At(), {3.2f, 0.8f, 0}, TOLERANCE));
    ASSERT_TRUE(ball.catapult->IsActive());

    // Both limits reached: the next pointer move has nothing left and launches.
    DragTo({3.0f, 0.5f, 0});
    EXPECT_FALSE(ball.catapult->IsActive());
    EXPECT_TRUE(ball.catapult->IsUsed());
    EXPECT_TRUE(Near(At(), {3.2f, 0.8f, 0}, TOLERANCE));
    EXPECT_TRUE(Near(ball.body->Velocity(), LAUNCH, 1e-4f));
    EXPECT_EQ(catapultCamera->Priority(), CATAPULT_CAMERA_PRIORITY);
}

TEST_F(CatapultSkillTest, TheLaunchIsTheSameHoweverFarTheBallWasPulled) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> drags;  // pointer positions after the first pulled frame
    };
    const std::vector<Case> cases = {
        {"on the first pulled frame", {}},
        {"after a short drag", {{4.6f, 1.8f, 0}}},
        {"after a long drag", {{4.0f, 1.0f, 0}, {3.5f, 0.1f, 0}}},
        {"at the x limit", {{3.2f, 1.6f, 0}, {3.0f, 1.4f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ball fresh = FreshBall();
        PullFrom(CATAPULT_AT);
        ASSERT_TRUE(fresh.catapult->IsActive());
        for (const glm::vec3& to : c.drags) {
            DragTo(to);
        }
        Release();
        world.Step();
        EXPECT_TRUE(fresh.catapult->IsUsed());
        EXPECT_TRUE(Near(fresh.body->Velocity(), LAUNCH, 1e-4f));
    }
}

TEST_F(CatapultSkillTest, ABallLaunchesOnceEvenAtAnotherCatapult) {
    CatapultPoint& other = MakeCatapult({25, 2, 0});
    PullFrom(CATAPULT_AT);
    Release();
    world.Step();
    ASSERT_TRUE(ball.catapult->IsUsed());

    for (const glm::vec3 at : {CATAPULT_AT, other.Transform().Position()}) {
        ball.body->UseGravity(false);
        ball.body->Velocity(glm::vec3(0.0f));
        ball.object->Transform().Position(at);
        world.Step();
        ASSERT_TRUE(ball.catapult->IsCanUse());  // offered, but it will not start
        PullFrom(at);
        world.Step(5);
        EXPECT_FALSE(ball.catapult->IsActive());
        EXPECT_FALSE(ball.body->IsKinematic());
        EXPECT_EQ(catapultCamera->Priority(), CATAPULT_CAMERA_PRIORITY);
        Release();
        world.Step();
    }
}

TEST_F(CatapultSkillTest, TheCameraBrainShowsTheCatapultCameraDuringThePull) {
    auto& brain = camera->Object().AddComponent<Platform::CameraBrain>();
    Platform::SceneObject& followObject = Create("CM Follow");
    followObject.Transform().Position({4, 1.5f, -10});
    auto& follow = followObject.AddComponent<Platform::VirtualCamera>();
    follow.Priority(10);
    world.Step();
    ASSERT_EQ(brain.ActiveVirtualCamera(), &follow);

    PullFrom(CATAPULT_AT);
    EXPECT_EQ(brain.ActiveVirtualCamera(), catapultCamera);
    Release();
    world.Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &follow);
}

TEST_F(CatapultSkillTest, TheBandsStretchFromTheBallToTheAnchors) {
    PullFrom(CATAPULT_AT);
    DragTo({4.2f, 1.4f, 0});
    world.Step();  // the bands are laid from where the ball is as a frame begins
    const glm::vec3 at = At();
    struct Band {
        Platform::Transform* band;
        glm::vec3 start;
        glm::vec3 end;
    };
    for (const Band& b :
         {Band{ball.leftBand, at + glm::vec3(0, 0, 0.5f), catapult->leftPoint->Position()},
          Band{ball.rightBand, at + glm::vec3(0, 0, -0.5f), catapult->rightPoint->Position()}}) {
        const glm::vec3 step = (b.end - b.start) / 4.0f;
        for (int i = 0; i < 4; ++i) {
            const Platform::Transform& segment = b.band->GetChild(i);
            EXPECT_TRUE(Near(segment.Position(), b.start + step * (i + 0.5f), 1e-4f));
            EXPECT_TRUE(Near(segment.Forward(), glm::normalize(b.end - segment.Position()), 1e-4f));
        }
    }
}

TEST_F(CatapultSkillTest, TheBandsAreHiddenOnceTheBallFliesAwayFromTheLeftAnchorOrAfterOneSecond) {
    struct Case {
        const char* name;
        glm::vec3 leftAnchor;  // from the catapult
        int shownAfterFrames;  // still following the ball this many frames after the launch
        int hiddenAfterFrames;
    };
    const Case cases[] = {
        {"left anchor behind the launch", {-2, 0, 0.5f}, 0, 4},
        {"left anchor far ahead", {25, 8, 0.5f}, 54, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catapult->leftPoint->Position(CATAPULT_AT + c.leftAnchor);
        const Ball fresh = FreshBall();
        PullFrom(CATAPULT_AT);
        Release();
        world.Step();
        ASSERT_TRUE(fresh.catapult->IsUsed());
        world.Step(c.shownAfterFrames);
        EXPECT_TRUE(fresh.leftBand->Object().ActiveSelf());
        EXPECT_TRUE(fresh.rightBand->Object().ActiveSelf());
        // Still laid from the ball as it flies.
        const glm::vec3 start = At(fresh) + glm::vec3(0, 0, 0.5f);
        const glm::vec3 step = (catapult->leftPoint->Position() - start) / 4.0f;
        EXPECT_TRUE(Near(fresh.leftBand->GetChild(0).Position(), start + step * 0.5f, 1e-3f));

        world.Step(c.hiddenAfterFrames - c.shownAfterFrames);
        EXPECT_FALSE(fresh.leftBand->Object().ActiveSelf());
        EXPECT_FALSE(fresh.rightBand->Object().ActiveSelf());
    }
}

TEST_F(CatapultSkillTest, WithoutTheCatapultCameraThePullIsRefusedWithOneError) {
    TestSupport::Recorder errors;
    Korvel::Core::A::SetSink(
        [&](Korvel::Core::A::LogKind aKind, std::string_view aText, Korvel::Core::A::Context) {
            if (aKind == Korvel::Core::A::LogKind::Error) {
                errors.Add(std::string(aText));
            }
        });
    const auto expectRefused = [&](const char* aCase) {
        SCOPED_TRACE(aCase);
        errors.Clear();
        const Ball fresh = FreshBall();
        PullFrom(CATAPULT_AT);
        world.Step(10);  // held: asked to start every frame
        EXPECT_FALSE(fresh.catapult->IsActive());
        EXPECT_FALSE(fresh.catapult->IsUsed());
        EXPECT_FALSE(fresh.body->IsKinematic());
        ASSERT_EQ(errors.Entries().size(), 1u) << errors.Joined();
        EXPECT_NE(errors.Entries()[0].find("\"CM Catapult\""), std::string::npos);
        EXPECT_NE(errors.Entries()[0].find("[CatapultSkill]"), std::string::npos);
        Release();
        world.Step();
    };

    catapultCamera->Object().SetActive(false);
    expectRefused("no object");
    Create("CM Catapult");
    expectRefused("an object without a virtual camera");
}

TEST_F(CatapultSkillTest, WithoutAMainCameraThePullHoldsTheBallStillWithOneError) {
    TestSupport::Recorder errors;
    Korvel::Core::A::SetSink(
        [&](Korvel::Core::A::LogKind aKind, std::string_view aText, Korvel::Core::A::Context) {
            if (aKind == Korvel::Core::A::LogKind::Error) {
                errors.Add(std::string(aText));
            }
        });
    const glm::vec2 over = ScreenOf(CATAPULT_AT);
    camera->Object().SetActive(false);
    Press(over);
    world.Step();
    for (int i = 1; i <= 10; ++i) {
        MovePointer(over - glm::vec2(5.0f * i, 3.0f * i));
        world.Step();
    }
    EXPECT_TRUE(ball.catapult->IsActive());
    EXPECT_TRUE(Near(At(), CATAPULT_AT, 1e-6f));
    ASSERT_EQ(errors.Entries().size(), 1u) << errors.Joined();
    EXPECT_NE(errors.Entries()[0].find("main camera"), std::string::npos);
    Release();
    world.Step();
    EXPECT_TRUE(Near(ball.body->Velocity(), LAUNCH, 1e-4f));
}

}  // namespace
