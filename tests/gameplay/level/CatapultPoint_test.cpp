/*
 * Checks the catapult and its camera as authored level pieces, and a catapult built by hand with
 * one anchor missing. Both tests follow the same path: the catapult is registered with the engine,
 * a ball is put on the catch point, one step lets its skill find the catapult, and a press on the
 * ball starts the pull. The first test goes on to the release and the launch. The second stops at
 * the pull and measures where the right band runs without its anchor.
 */
#include "gameplay/level/CatapultPoint.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/logger/A.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/Recorder.h"

using namespace GameplayTesting;

namespace {

class CatapultPieceTest : public GameplayTest {
protected:
    CatapultPieceTest() : GameplayTest("Level4") {}
};

TEST_F(CatapultPieceTest, TheAuthoredCatapultAndItsCameraPullAndLaunchTheBall) {
    Platform::SceneObject* piece =
        Platform::Resources::Instantiate("Pieces/Catapult", &level->Transform());
    ASSERT_NE(piece, nullptr);
    piece->Transform().Position({5, 2, 0});
    Platform::SceneObject* view =
        Platform::Resources::Instantiate("Pieces/CatapultCamera", &level->Transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), CatapultSkill::CAMERA_OBJECT);
    auto* catapultCamera = view->Get<Platform::VirtualCamera>();
    ASSERT_NE(catapultCamera, nullptr);
    // Below a following camera of the default priority, above it while the ball is pulled.
    const int atRest = catapultCamera->Priority();
    // A freshly built camera supplies the default priority, so the comparison keeps its meaning if
    // that default changes.
    const int following = Platform::VirtualCamera().Priority();
    EXPECT_LT(atRest, following);
    EXPECT_GT(atRest + CatapultSkill::CAMERA_PRIORITY_RAISE, following);

    // Its anchors are its own, above and ahead of the catch point, each band on its side.
    auto* catapult = piece->Get<CatapultPoint>();
    ASSERT_NE(catapult, nullptr);
    ASSERT_NE(catapult->leftPoint.Get(), nullptr);
    ASSERT_NE(catapult->rightPoint.Get(), nullptr);
    EXPECT_TRUE(catapult->leftPoint->IsChildOf(piece->Transform()));
    EXPECT_TRUE(catapult->rightPoint->IsChildOf(piece->Transform()));
    EXPECT_GT(catapult->leftPoint->Position().z, 0.5f);
    EXPECT_LT(catapult->rightPoint->Position().z, -0.5f);
    // The piece stands at y = 2, so this asks for an anchor above the catch point.
    EXPECT_GT(catapult->leftPoint->Position().y, 2.0f);
    EXPECT_GE(piece->GetAllInChildren<Platform::MeshRenderer>().size(), 4u);  // a visible frame

    Korvel::Core::KorEngine::AddEntitiesFromHierarchy(level->Transform());
    Ball ball = MakeBall({5, 2, 0}, false);
    Platform::Camera& camera = MakePointerView(ball, {4, 1.5f, -10});
    // The ball's skill picks its nearest catapult during a step, so one has to pass before the
    // press. The assertion after it separates a catapult that was not found from a pull that did
    // not start.
    world.Step();
    ASSERT_EQ(ball.catapult->nearestCatapult.Get(), catapult);
    // Projects the ball's own position to the screen, so the press lands on the ball wherever the
    // camera stands. The conversion to two components drops the depth.
    Press(glm::vec2(camera.WorldToScreenPoint({5, 2, 0})));
    world.Step();
    EXPECT_TRUE(ball.catapult->IsActive());
    EXPECT_EQ(catapultCamera->Priority(), atRest + CatapultSkill::CAMERA_PRIORITY_RAISE);
    Release();
    world.Step();
    EXPECT_TRUE(ball.catapult->IsUsed());
    EXPECT_GT(ball.body->Velocity().x, 9.0f);
}

TEST_F(CatapultPieceTest, ACatapultWithoutAnAnchorIsReportedAndPullsItsBandToItself) {
    TestSupport::Recorder errors;
    Korvel::Core::A::SetSink(
        [&](Korvel::Core::A::LogKind aKind, std::string_view aText, Korvel::Core::A::Context) {
            // Other kinds of log message are ignored, so the counts below are counts of errors
            // alone.
            if (aKind == Korvel::Core::A::LogKind::Error) {
                errors.Add(std::string(aText));
            }
        });
    Platform::SceneObject& object = Create("Sling");
    // Kept inactive until the left anchor is set; otherwise the catapult could wake with both
    // anchors missing and the report would not be about the right one alone.
    object.SetActive(false);
    object.Transform().Position({5, 2, 0});
    auto& catapult = object.AddComponent<CatapultPoint>();
    catapult.leftPoint = &Create("Left", &object.Transform()).Transform();
    catapult.leftPoint->Position({6, 3, 1});
    object.AddComponent<Korvel::Core::KorEntity>();
    object.SetActive(true);
    Korvel::Core::KorEngine::AddEntity(object);
    // Exactly one entry: the left anchor is present and must not be reported.
    ASSERT_EQ(errors.Entries().size(), 1u) << errors.Joined();
    EXPECT_NE(errors.Joined().find("`Sling` lacks its rightPoint"), std::string::npos)
        << errors.Joined();

    // The pull goes on; the right band ends at the catapult's own position.
    ASSERT_NE(Platform::Resources::Instantiate("Pieces/CatapultCamera", &level->Transform()),
              nullptr);
    Ball ball = MakeBall({5, 2, 0}, false);
    Platform::Camera& camera = MakePointerView(ball, {4, 1.5f, -10});
    world.Step();
    Press(glm::vec2(camera.WorldToScreenPoint({5, 2, 0})));
    world.Step();
    ASSERT_TRUE(ball.catapult->IsActive());
    // The right band starts 0.5 to the ball's negative z side, at (5, 2, -0.5), and without an
    // anchor ends at the catapult, (5, 2, 0). Child 3 is the last of four pieces, each centred in
    // its quarter of the band, so it lies at (3 + 0.5) / 4 = 0.875 of the way: z = -0.5 + 0.5 ×
    // 0.875 = -0.0625.
    const glm::vec3 start = glm::vec3(5, 2, 0) + glm::vec3(0, 0, -0.5f);
    const glm::vec3 last = ball.rightBand->GetChild(3).Position();
    EXPECT_NEAR(glm::distance(last, start + (glm::vec3(5, 2, 0) - start) * (3.5f / 4.0f)), 0.0f,
                1e-4f);
    // Still the single report from registration: pulling with the missing anchor must not add an
    // error on each step.
    EXPECT_EQ(errors.Entries().size(), 1u) << errors.Joined();
}

}  // namespace
