/*
 * Checks what a clone takes from its source: hierarchy, names, tags, layers, field values and
 * references. The sources are mostly templates, trees held by a unique_ptr in the test whose
 * components do not wake, and one is a live object. References to things inside the cloned tree
 * must point at their counterparts in the copy, while references to things outside stay as they
 * are. Clones wake inside the Instantiate call and get their Start in the next frame.
 */
#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Probe.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

/// A component with authored values and references, like a level piece.
class Spring : public Cloneable<Spring> {
public:
    float stiffness = 1.0f;
    std::vector<int> notches;
    Ref<SceneObject> tip;     // inside the tree: follows the clone
    Ref<SceneObject> anchor;  // outside the tree: stays
    Ref<Spring> partner;      // a component inside the tree
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

/// Neither registered nor `Cloneable`: a clone cannot copy it.
class Unclonable : public Component {};

class InstantiateTest : public TestSupport::WorldTest {};

TEST_F(InstantiateTest, CopiesHierarchyAndFieldValuesIntoIndependentObjects) {
    SceneObject& anchor = world.Create("Anchor");
    std::unique_ptr<SceneObject> prefab = World::CreateTemplate("Catapult");
    prefab->Tag("Trap");
    prefab->Layer(Layers::ENEMY);
    // Creating an object under a template's transform makes it part of the template, so Band and
    // Tip are cloned along with the root.
    SceneObject& band = World::Create("Band", &prefab->Transform());
    band.Transform().LocalPosition({1, 2, 3});
    SceneObject& tip = World::Create("Tip", &band.Transform());
    // Switched off to show that a child's own active flag is copied. The reference to it in
    // spring.tip must still be carried over to the inactive copy.
    tip.SetActive(false);
    Spring& spring = prefab->AddComponent<Spring>();
    spring.stiffness = 7.5f;
    spring.notches = {1, 2};
    spring.tip = tip;
    spring.anchor = anchor;
    Spring& bandSpring = band.AddComponent<Spring>();
    // The root's spring points at the one on Band, so the check on the copy can tell a properly
    // redirected reference from one that merely finds the clone's own root spring.
    spring.partner = bandSpring;
    EXPECT_EQ(spring.awakeCount, 0);  // templates never come alive

    SceneObject& copy = World::Instantiate(*prefab);

    EXPECT_EQ(copy.Name(), "Catapult");
    EXPECT_EQ(copy.Tag(), "Trap");
    EXPECT_EQ(copy.Layer(), Layers::ENEMY);
    ASSERT_EQ(copy.Transform().ChildCount(), 1);
    Transform& copiedBand = copy.Transform().GetChild(0);
    EXPECT_EQ(copiedBand.Object().Name(), "Band");
    EXPECT_EQ(copiedBand.LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_EQ(copiedBand.ChildCount(), 1);
    SceneObject& copiedTip = copiedBand.GetChild(0).Object();
    EXPECT_FALSE(copiedTip.ActiveSelf());

    Spring* copiedSpring = copy.Get<Spring>();
    ASSERT_NE(copiedSpring, nullptr);
    EXPECT_NE(copiedSpring, &spring);
    EXPECT_EQ(copiedSpring->stiffness, 7.5f);
    EXPECT_EQ(copiedSpring->notches, (std::vector<int>{1, 2}));
    EXPECT_EQ(copiedSpring->tip.Get(), &copiedTip);
    EXPECT_EQ(copiedSpring->anchor.Get(), &anchor);
    EXPECT_EQ(copiedSpring->partner.Get(), copiedBand.Object().Get<Spring>());
    // The count copied from the template is 0, and the clone's own Awake raises it to 1.
    EXPECT_EQ(copiedSpring->awakeCount, 1);

    // Independent: changing the copy leaves the template alone, and the reverse.
    copiedSpring->stiffness = 1.0f;
    copiedBand.LocalPosition({0, 0, 0});
    EXPECT_EQ(spring.stiffness, 7.5f);
    EXPECT_EQ(band.Transform().LocalPosition(), glm::vec3(1, 2, 3));
    // The vector is copied by value: the template now holds three notches and the clone still two.
    spring.notches.push_back(3);
    EXPECT_EQ(copiedSpring->notches.size(), 2u);
}

TEST_F(InstantiateTest, CloneOfALiveObjectStartsItsOwnLifecycle) {
    TestSupport::Recorder calls;
    SceneObject& original = world.Create("Live");
    original.AddComponent<TestSupport::Probe>(calls, "p");
    world.Step();
    calls.Clear();

    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation. The clone's probe writes
    // to the same recorder under the same label, so calls from both objects appear as "p".
    SceneObject& copy = World::Instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(calls.Joined(), "p.Awake p.OnEnable");
    EXPECT_EQ(copy.Transform().Position(), glm::vec3(5, 0, 0));
    calls.Clear();
    world.Step();
    // One Start, since the original already had its own in the earlier frame, but two Updates and
    // two LateUpdates, one from each object.
    EXPECT_EQ(calls.Joined(), "p.Start p.Update p.Update p.LateUpdate p.LateUpdate");
}

TEST_F(InstantiateTest, AComponentOfAKindThatCannotBeClonedIsLeftOutAndReported) {
    std::unique_ptr<SceneObject> prefab = World::CreateTemplate("Crate");
    prefab->AddComponent<Unclonable>();
    // Added after the component that cannot be cloned, so finding it in the copy shows that the
    // failure does not cut the cloning short.
    Spring& spring = prefab->AddComponent<Spring>();
    spring.Enabled(false);
    // The error count is not reset for the test, so the check compares with the value just before
    // cloning.
    const unsigned errors = Diagnostics::ErrorCount();

    SceneObject& copy = World::Instantiate(*prefab);

    EXPECT_EQ(Diagnostics::ErrorCount(), errors + 1);
    EXPECT_EQ(copy.Get<Unclonable>(), nullptr);
    ASSERT_NE(copy.Get<Spring>(), nullptr);
    EXPECT_FALSE(copy.Get<Spring>()->Enabled());  // the switch travels with every clone
}

TEST_F(InstantiateTest, InstantiatesUnderAParent) {
    SceneObject& parent = world.Create("Parent");
    parent.Transform().Position({10, 0, 0});
    std::unique_ptr<SceneObject> prefab = World::CreateTemplate("Coin");
    prefab->Transform().LocalPosition({1, 0, 0});
    // The template's position is kept as local to the new parent: 10 for the parent plus 1 for the
    // coin gives 11 in world space.
    SceneObject& coin = World::Instantiate(*prefab, &parent.Transform());
    EXPECT_EQ(coin.Parent(), &parent);
    EXPECT_EQ(coin.Transform().Position(), glm::vec3(11, 0, 0));
    EXPECT_TRUE(coin.ActiveInHierarchy());
}

}  // namespace
