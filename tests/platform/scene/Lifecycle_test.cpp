/*
 * Pins down the order of lifecycle calls as objects and components are added, switched off and on,
 * and stepped. Probes write each call to one recorder, and the tests compare the joined text, so
 * an extra, missing or misplaced call fails them. Awake and OnEnable come at once when a component
 * becomes active, while Start waits for the next frame and precedes the first update. Within a
 * frame the updates of the different components run before the late updates.
 */
#include <gtest/gtest.h>

#include "platform/scene/Probe.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;
using TestSupport::Probe;

namespace {

class LifecycleTest : public TestSupport::WorldTest {
protected:
    TestSupport::Recorder calls;
};

TEST_F(LifecycleTest, ComponentAddedToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    SceneObject& object = world.Create("Ball");
    object.AddComponent<Probe>(calls, "p");
    EXPECT_EQ(calls.Joined(), "p.Awake p.OnEnable");

    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "p.Start p.Update p.LateUpdate");

    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "p.Update p.LateUpdate");
}

// Adding to an inactive object calls nothing, and stepping does not change that. SetActive(true)
// then runs Awake and OnEnable inside the call, and Start follows in the next frame.
TEST_F(LifecycleTest, ComponentAddedToInactiveObjectWaitsForActivation) {
    SceneObject& object = world.Create("Ball");
    object.SetActive(false);
    object.AddComponent<Probe>(calls, "p");
    world.Step(3);
    EXPECT_TRUE(calls.Empty());

    object.SetActive(true);
    EXPECT_EQ(calls.Joined(), "p.Awake p.OnEnable");
    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "p.Start p.Update p.LateUpdate");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent.Transform());
    SceneObject& grandChild = world.Create("GrandChild", &child.Transform());
    child.AddComponent<Probe>(calls, "child");
    grandChild.AddComponent<Probe>(calls, "grand");
    world.Step();
    calls.Clear();

    // Calls go down the tree, parent before child, in both directions. The child's own flag stays
    // on, so ActiveSelf and ActiveInHierarchy differ, and it is this kept flag that lets the
    // subtree come back with the parent.
    parent.SetActive(false);
    EXPECT_EQ(calls.Joined(), "child.OnDisable grand.OnDisable");
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    calls.Clear();
    world.Step();
    EXPECT_TRUE(calls.Empty()) << calls.Joined();

    parent.SetActive(true);
    EXPECT_EQ(calls.Joined(), "child.OnEnable grand.OnEnable");  // no second Awake
    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "child.Update grand.Update child.LateUpdate grand.LateUpdate");
}

// The three entries come from adding the probe and from switching off the child itself. Toggling
// the parent afterwards adds none, because the child is already inactive and its own flag keeps it
// so.
TEST_F(LifecycleTest, ChildStaysInactiveUnderReactivatedParentWhenItsOwnFlagIsOff) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent.Transform());
    child.AddComponent<Probe>(calls, "child");
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(calls.Joined(), "child.Awake child.OnEnable child.OnDisable");
}

TEST_F(LifecycleTest, ComponentsCanBeSwitchedOneByOne) {
    SceneObject& object = world.Create("Ball");
    Probe& first = object.AddComponent<Probe>(calls, "a");
    object.AddComponent<Probe>(calls, "b");
    world.Step();
    calls.Clear();

    first.Enabled(false);
    EXPECT_EQ(calls.Joined(), "a.OnDisable");
    EXPECT_FALSE(first.IsActiveAndEnabled());
    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "b.Update b.LateUpdate");

    calls.Clear();
    first.Enabled(true);
    // There is no second Start for a, which had its own in the first frame. OnEnable comes from
    // the Enabled call, before the Step.
    world.Step();
    // Re-enabled components join the end of the update order.
    EXPECT_EQ(calls.Joined(), "a.OnEnable b.Update a.Update b.LateUpdate a.LateUpdate");
}

// Awake depends on the object being active, while OnEnable and Start also need the component to be
// enabled. So activation alone gives Awake, and two frames pass without a Start.
TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
    SceneObject& object = world.Create("Ball");
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>(calls, "p");
    probe.Enabled(false);
    object.SetActive(true);
    world.Step(2);
    EXPECT_EQ(calls.Joined(), "p.Awake");

    calls.Clear();
    probe.Enabled(true);
    world.Step();
    EXPECT_EQ(calls.Joined(), "p.OnEnable p.Start p.Update p.LateUpdate");
}

TEST_F(LifecycleTest, FixedUpdateRunsPerPhysicsStepAfterStart) {
    SceneObject& object = world.Create("Ball");
    Probe& probe = object.AddComponent<Probe>(calls, "p");
    // Probes leave out fixed steps unless this is set, so without it the trace would lack both
    // FixedUpdate entries.
    probe.recordFixed = true;
    calls.Clear();
    // 0.045 s holds two whole steps of 0.02 s, with 0.005 s left over. Start comes before the
    // fixed steps, which in turn come before Update.
    world.Step(1, 0.045f);  // two physics steps of 0.02 s are due
    EXPECT_EQ(calls.Joined(), "p.Start p.FixedUpdate p.FixedUpdate p.Update p.LateUpdate");
}

/// Adds a second probe from inside its own Update.
class Spawner : public Component {
public:
    explicit Spawner(TestSupport::Recorder& aCalls) : calls(&aCalls) {}
    void Update() override {
        // Without this guard each Update would add another probe, and the second frame's trace
        // would hold a further Awake and OnEnable.
        if (!spawned) {
            spawned = true;
            Object().AddComponent<Probe>(*calls, "late");
        }
    }
    TestSupport::Recorder* calls;
    bool spawned = false;
};

// Awake and OnEnable run inside AddComponent, in the middle of the Update pass. The new probe gets
// neither Update nor LateUpdate in that frame; its Start opens the next one.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    SceneObject& object = world.Create("Ball");
    object.AddComponent<Spawner>(calls);
    world.Step();
    EXPECT_EQ(calls.Joined(), "late.Awake late.OnEnable");
    calls.Clear();
    world.Step();
    EXPECT_EQ(calls.Joined(), "late.Start late.Update late.LateUpdate");
}

}  // namespace
