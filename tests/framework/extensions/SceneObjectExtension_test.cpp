/*
 * Checks searches up and down the object hierarchy, waking an inactive object, copying components
 * between objects, and setting single transform components. Each test builds its own small
 * hierarchy in the fixture's world. The two helper components differ in one way that matters to
 * copying: one can be cloned and the other cannot.
 */
#include <gtest/gtest.h>

#include "framework/extensions/SceneObjectExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/base/Diagnostics.h"
#include "tests/support/TestWorld.h"

namespace {

using Korvel::Extensions::ComponentExtension;
using Korvel::Extensions::CopyMode;
using Korvel::Extensions::SceneObjectExtension;
using Korvel::Extensions::TransformExtension;

class Marker : public Platform::Cloneable<Marker> {
public:
    int value = 0;
};

// Counts its Awake calls. It derives from plain Component and not from Cloneable, which also makes
// it the kind that CopyTo has to refuse.
class Awakened : public Platform::Component {
public:
    int awakeCalls = 0;
    void Awake() override { ++awakeCalls; }
};

class SceneObjectExtensionTest : public TestSupport::WorldTest {};

TEST_F(SceneObjectExtensionTest, ParentSearchesForTagsAndComponents) {
    auto& root = world.Create("Root");
    root.Tag("Player");
    root.AddComponent<Marker>();
    auto& middle = world.Create("Middle", &root.Transform());
    auto& leaf = world.Create("Leaf", &middle.Transform());
    EXPECT_TRUE(SceneObjectExtension::IsChildOfTag(leaf, "Player"));
    // The root carries the tag itself, but IsChildOf looks only at ancestors. The HasOrIsChildOf
    // form includes the object.
    EXPECT_FALSE(SceneObjectExtension::IsChildOfTag(root, "Player"));
    EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfTag(root, "Player"));
    EXPECT_TRUE(SceneObjectExtension::IsChildOfComponent<Marker>(leaf));
    EXPECT_FALSE(SceneObjectExtension::IsChildOfComponent<Marker>(root));
    EXPECT_TRUE(SceneObjectExtension::HasOrIsChildOfComponent<Marker>(root));
    // An inactive object on the way up does not stop the search: Middle has no Marker, and the one
    // on the active root is still found.
    middle.SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(leaf), root.Get<Marker>());
}

TEST_F(SceneObjectExtensionTest, InactiveParentsOnlyWhenAsked) {
    auto& root = world.Create("Root");
    auto& child = world.Create("Child", &root.Transform());
    auto& marker = child.AddComponent<Marker>();
    child.SetActive(false);
    // The search begins at the object itself. Its own Marker is passed over while the object is
    // inactive, unless the second argument is true.
    EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(child), nullptr);
    EXPECT_EQ(SceneObjectExtension::GetComponentInParentExtended<Marker>(child, true), &marker);
}

TEST_F(SceneObjectExtensionTest, ChildrenSearchesLeaveTheObjectOut) {
    auto& root = world.Create("Root");
    root.AddComponent<Marker>();
    auto& a = world.Create("A", &root.Transform());
    auto& b = world.Create("B", &a.Transform());
    auto& deep = b.AddComponent<Marker>();
    auto& c = world.Create("C", &root.Transform());
    auto& second = c.AddComponent<Marker>();
    // The search goes depth first, so the Marker on B, below A, comes before the one on C,
    // although C is nearer to the root. The root's own Marker is left out.
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(root), &deep);
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentsInChildren<Marker>(root),
              (std::vector<Marker*>{&deep, &second}));
    EXPECT_EQ(SceneObjectExtension::GetOnlyComponentInChildren<Marker>(c), nullptr);
}

TEST_F(SceneObjectExtensionTest, AwakeAndDeactivateRunsCreationOnce) {
    auto& object = world.Create("Late");
    // The object must be inactive before the component is added, so that Awake is still to come
    // when AwakeAndDeactivate is called.
    object.SetActive(false);
    auto& awakened = object.AddComponent<Awakened>();
    EXPECT_EQ(awakened.awakeCalls, 0);
    SceneObjectExtension::AwakeAndDeactivate(object);
    EXPECT_EQ(awakened.awakeCalls, 1);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SceneObjectExtensionTest, CopyToAddsACopyAndCanRemoveTheSource) {
    auto& from = world.Create("From");
    auto& to = world.Create("To");
    auto& source = from.AddComponent<Marker>();
    source.value = 5;
    // The last argument asks for the source to be removed, so source must not be used after the
    // step below.
    Marker& copy = ComponentExtension::CopyTo(source, to, CopyMode::Add, true);
    EXPECT_EQ(copy.value, 5);
    EXPECT_EQ(&copy.Object(), &to);
    world.Step();
    EXPECT_EQ(from.Get<Marker>(), nullptr);
}

TEST_F(SceneObjectExtensionTest, CopyToOfAKindThatCannotBeClonedMovesNothing) {
    auto& from = world.Create("From");
    auto& to = world.Create("To");
    auto& source = from.AddComponent<Awakened>();
    // The error count is global and may already be above zero, so the test compares against its
    // value before the call.
    const unsigned errors = Platform::Diagnostics::ErrorCount();
    Awakened& result = ComponentExtension::CopyTo(source, to, CopyMode::Add, true);
    // On failure the source itself comes back, so a caller can detect it by comparing addresses.
    EXPECT_EQ(&result, &source);
    EXPECT_EQ(Platform::Diagnostics::ErrorCount(), errors + 1);
    // A removal that waits for the next step would show up only now.
    world.Step();
    EXPECT_EQ(from.Get<Awakened>(), &source);
    EXPECT_EQ(to.Get<Awakened>(), nullptr);
}

TEST_F(SceneObjectExtensionTest, TransformSettersChangeOneComponent) {
    auto& parent = world.Create("Parent");
    parent.Transform().Position({10, 0, 0});
    auto& object = world.Create("Object", &parent.Transform());
    // SetX works in world space: with the parent at x 10, world 3 means local 3 - 10 = -7.
    TransformExtension::SetX(object.Transform(), 3);
    EXPECT_FLOAT_EQ(object.Transform().Position().x, 3);
    EXPECT_FLOAT_EQ(object.Transform().LocalPosition().x, -7);
    TransformExtension::SetLocalY(object.Transform(), 2);
    EXPECT_FLOAT_EQ(object.Transform().Position().y, 2);
    TransformExtension::SetLocalScale(object.Transform(), 2);
    // Only z changes here, so x and y keep the 2 from the uniform scale.
    TransformExtension::SetLocalScaleZ(object.Transform(), 4);
    EXPECT_EQ(object.Transform().LocalScale(), glm::vec3(2, 2, 4));
}

}  // namespace
