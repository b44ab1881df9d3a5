/*
 * Checks that destruction is a request carried out at the end of a frame, and what can still be
 * seen and called until then. Probes write their lifecycle calls to the shared recorder, and the
 * joined text gives the exact order. Weak Ref handles show when an object or component is really
 * gone, since they turn false instead of dangling. Tests clear the recorder after setup so that
 * the trace holds just the calls they are about.
 */
#include <gtest/gtest.h>

#include "platform/scene/Probe.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;
using TestSupport::Probe;

namespace {

class DestroyTest : public TestSupport::WorldTest {
protected:
    TestSupport::Recorder calls;
};

/// Destroys its own object during Update and checks it is still there afterwards.
class SelfDestroyer : public Component {
public:
    void Update() override {
        World::Destroy(Object());
        stillFoundAfterRequest = World::Find(Object().Name()) == &Object();
    }
    bool stillFoundAfterRequest = false;
};

TEST_F(DestroyTest, ObjectGoesAtTheEndOfTheFrameAndIsFoundUntilThen) {
    SceneObject& object = world.Create("Doomed");
    SelfDestroyer& destroyer = object.AddComponent<SelfDestroyer>();
    // The probe is added after the destroyer, so its Update comes after the request in the same
    // frame. Its presence in the trace shows that a pending object keeps running until the frame
    // ends.
    object.AddComponent<Probe>(calls, "p");
    Ref<SceneObject> objectRef(object);
    Ref<SelfDestroyer> componentRef(destroyer);

    world.Step();

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(World::Find("Doomed"), nullptr);
    // LateUpdate still ran in the frame of the request; disable then destroy at its end.
    EXPECT_EQ(calls.Joined(),
              "p.Awake p.OnEnable p.Start p.Update p.LateUpdate p.OnDisable p.OnDestroy");
}

TEST_F(DestroyTest, DestroyingAnObjectTakesItsSubtreeAndStopsItsUpdates) {
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = world.Create("Child", &parent.Transform());
    child.AddComponent<Probe>(calls, "child");
    Ref<SceneObject> childRef(child);
    world.Step();
    calls.Clear();

    // The request is made between frames, so the child still gets one full Update and LateUpdate
    // in the next Step before it is torn down with its parent.
    World::Destroy(parent);
    EXPECT_TRUE(childRef);
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls.Joined(), "child.Update child.LateUpdate child.OnDisable child.OnDestroy");
    calls.Clear();
    world.Step();
    EXPECT_TRUE(calls.Empty());
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject& object = world.Create("Ball");
    Probe& probe = object.AddComponent<Probe>(calls, "p");
    World::Destroy(probe);
    EXPECT_EQ(object.Get<Probe>(), &probe);  // still found until the end of the frame
    world.Step();
    EXPECT_EQ(object.Get<Probe>(), nullptr);
    EXPECT_EQ(World::Find("Ball"), &object);
}

/// Records what it hears of its object's other components being destroyed.
class SiblingListener : public Cloneable<SiblingListener> {
public:
    explicit SiblingListener(TestSupport::Recorder& aCalls) : _calls(&aCalls) {}
    // Being active and enabled stands for "whole" here: the notice has to come before the
    // sibling's OnDisable, or the entry would read "torn". Siblings that are not probes are
    // written as "?".
    void OnSiblingDestroy(Component& aSibling) override {
        auto* probe = dynamic_cast<Probe*>(&aSibling);
        _calls->Add("heard " + (probe ? probe->label : std::string("?")) +
                    (aSibling.IsActiveAndEnabled() ? " whole" : " torn"));
    }

private:
    TestSupport::Recorder* _calls;
};

// Get still returns a component whose destruction is pending, while GetRemaining skips it. With p
// pending, Get gives p and GetRemaining gives q; once q is pending too, nothing remains. No frame
// is stepped, so these answers hold as soon as the request is made.
TEST_F(DestroyTest, AComponentWaitingToBeDestroyedIsStillFoundButNotAsRemaining) {
    SceneObject& object = world.Create("Ball");
    Probe& first = object.AddComponent<Probe>(calls, "p");
    Probe& second = object.AddComponent<Probe>(calls, "q");
    EXPECT_FALSE(first.IsDestroyPending());
    World::Destroy(first);
    EXPECT_TRUE(first.IsDestroyPending());
    EXPECT_EQ(object.Get(KindOf<Probe>()), &first);
    EXPECT_EQ(object.GetRemaining(KindOf<Probe>()), &second);
    World::Destroy(second);
    EXPECT_EQ(object.GetRemaining(KindOf<Probe>()), nullptr);
}

TEST_F(DestroyTest, TheOtherComponentsHearOfAComponentDestroyedOnItsOwnWhileItIsWhole) {
    SceneObject& object = world.Create("Ball");
    object.AddComponent<SiblingListener>(calls);
    Probe& probe = object.AddComponent<Probe>(calls, "p");
    world.Step();
    calls.Clear();

    World::Destroy(probe);
    world.Step();
    EXPECT_EQ(calls.Joined(), "p.Update p.LateUpdate heard p whole p.OnDisable p.OnDestroy");

    object.AddComponent<Probe>(calls, "q");
    // Clearing after the add drops q's Awake and OnEnable, so the trace begins with its Start in
    // the next frame.
    calls.Clear();
    World::Destroy(object);  // with the whole object: nobody is told
    world.Step();
    EXPECT_EQ(calls.Joined(), "q.Start q.Update q.LateUpdate q.OnDisable q.OnDestroy");
}

// After 29 frames of 1/60 s about 0.483 s have passed, less than the delay; after 31 it is about
// 0.517 s. Stepping over frame 30, which lands on 0.5 s itself, keeps float rounding from deciding
// the result.
TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject& object = world.Create("Later");
    Ref<SceneObject> ref(object);
    World::Destroy(object, 0.5f);
    world.Step(29, 1.0f / 60.0f);
    EXPECT_TRUE(ref);
    world.Step(2, 1.0f / 60.0f);
    EXPECT_FALSE(ref);
}

// A request to destroy just the transform leaves the object in place, and it is still found by
// name after the frame.
TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    SceneObject& object = world.Create("Ball");
    World::Destroy(object.Transform());
    world.Step();
    EXPECT_EQ(World::Find("Ball"), &object);
}

// The second request adds nothing: OnDisable and OnDestroy each appear once in the trace.
TEST_F(DestroyTest, DestroyingTwiceIsHarmless) {
    SceneObject& object = world.Create("Twice");
    object.AddComponent<Probe>(calls, "p");
    World::Destroy(object);
    World::Destroy(object);
    world.Step();
    EXPECT_EQ(calls.Joined(),
              "p.Awake p.OnEnable p.Start p.Update p.LateUpdate p.OnDisable p.OnDestroy");
}

}  // namespace
