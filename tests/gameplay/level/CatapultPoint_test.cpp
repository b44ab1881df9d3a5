#include "gameplay/level/CatapultPoint.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

class CatapultPieceTest : public GameplayTest {
protected:
    CatapultPieceTest() : GameplayTest("Level3") {}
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
    EXPECT_GT(catapult->leftPoint->Position().y, 2.0f);
    EXPECT_GE(piece->GetAllInChildren<Platform::MeshRenderer>().size(), 4u);  // a visible frame

    Korvel::Core::KorEngine::AddEntitiesFromHierarchy(level->Transform());
    Ball ball = MakeBall({5, 2, 0}, false);
    Platform::Camera& camera = MakePointerView(ball, {4, 1.5f, -10});
    world.Step();
    ASSERT_EQ(ball.catapult->nearestCatapult.Get(), catapult);
    Press(glm::vec2(camera.WorldToScreenPoint({5, 2, 0})));
    world.Step();
    EXPECT_TRUE(ball.catapult->IsActive());
    EXPECT_EQ(catapultCamera->Priority(), atRest + CatapultSkill::CAMERA_PRIORITY_RAISE);
    Release();
    world.Step();
    EXPECT_TRUE(ball.catapult->IsUsed());
    EXPECT_GT(ball.body->Velocity().x, 9.0f);
}

}  // namespace
