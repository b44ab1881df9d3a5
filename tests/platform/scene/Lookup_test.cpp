/*
 * Checks how components and objects are looked up: by kind on one object, by name or path, across
 * children, parents and scenes, and how layer names map to numbers and masks. Small empty
 * component classes serve as kinds to search for, one deriving from another so that searches by
 * base class can be tested. The searches need a world, while the layer table is tested on its own.
 */
#include <gtest/gtest.h>

#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

class Collider0 : public Component {};
class SphereCollider0 : public Collider0 {};
class Marker : public Component {};

class LookupTest : public TestSupport::WorldTest {};

// A search for the base kind returns the derived component. The count of two for Component is the
// sphere plus the transform that the object has from its creation.
TEST_F(LookupTest, GetFindsTheFirstComponentThatIsAKind) {
    SceneObject& ball = world.Create("Ball");
    auto& sphere = ball.AddComponent<SphereCollider0>();
    EXPECT_EQ(ball.Get<Collider0>(), &sphere);
    EXPECT_TRUE(ball.Has<SphereCollider0>());
    EXPECT_FALSE(ball.Has<Marker>());
    EXPECT_EQ(ball.Get(KindOf<Collider0>()), &sphere);
    EXPECT_EQ(ball.Get<Transform>(), &ball.Transform());
    EXPECT_EQ(ball.GetAll<Component>().size(), 2u);
    EXPECT_EQ(ball.Tag(), "Untagged");
}

TEST_F(LookupTest, FindByNameOrPathSeesActiveObjectsOnly) {
    SceneObject& stage = world.Create("Stage");
    SceneObject& ball = world.Create("Ball", &stage.Transform());
    EXPECT_EQ(World::Find("Ball"), &ball);
    EXPECT_EQ(World::Find("Stage/Ball"), &ball);
    // Switching off Stage also hides Ball, though its own flag is still on, because Find goes by
    // the state of the whole hierarchy.
    stage.SetActive(false);
    EXPECT_EQ(World::Find("Ball"), nullptr);
    EXPECT_EQ(World::Find("Stage"), nullptr);
}

TEST_F(LookupTest, ComponentSearchesOverScenesChildrenAndParents) {
    SceneObject& stage = world.Create("Stage");
    SceneObject& left = world.Create("Left", &stage.Transform());
    SceneObject& right = world.Create("Right", &stage.Transform());
    auto& leftMarker = left.AddComponent<Marker>();
    auto& rightMarker = right.AddComponent<Marker>();
    SceneObject& deep = world.Create("Deep", &right.Transform());
    // Right's marker now drops out of the default searches, and passing true brings it back.
    // GetInParent still finds it from Deep without that argument, although Right is inactive.
    right.SetActive(false);

    EXPECT_EQ(World::FindFirst<Marker>(), &leftMarker);
    EXPECT_EQ(World::FindAll<Marker>().size(), 1u);
    EXPECT_EQ(World::FindAll<Marker>(true).size(), 2u);
    EXPECT_EQ(stage.GetInChildren<Marker>(), &leftMarker);
    EXPECT_EQ(stage.GetAllInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(deep.GetInParent<Marker>(), &rightMarker);
    EXPECT_EQ(stage.GetInParent<Marker>(), nullptr);

    Scene& other = SceneManager::CreateScene("Other");
    // The second scene's marker comes last in FindAll, after those of the scene that was there
    // first.
    auto& otherMarker = other.CreateObject("Far").AddComponent<Marker>();
    EXPECT_EQ(World::FindAll<Marker>().back(), &otherMarker);
}

// Unknown and empty names give -1, and a number with no layer gives an empty name. GetMask leaves
// out names it does not know, so "Nope" adds no bit to the mask.
TEST(LayersTable, NamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Curve"), Layers::CURVE);
    EXPECT_EQ(Layers::NameToLayer("BallPlane"), Layers::BALL_PLANE);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(Layers::GLASS), "Glass");
    EXPECT_EQ(Layers::LayerToName(40), "");
    EXPECT_EQ(Layers::GetMask({"Enemy", "Glass", "Nope"}),
              Layers::MaskOf(Layers::ENEMY) | Layers::MaskOf(Layers::GLASS));
}

}  // namespace
