/*
 * Checks which contact calls components receive, on which object, and with what data. Probe puts a
 * ContactProbe on an object, and all probes of a test write to the fixture's one recorder, so
 * calls on both sides of a pair end up in a single list in the order they came. Trigger tests let
 * a ball fall through a box and compare that list, sorted where the order within a pair is not
 * fixed. Collision tests read the probe's stored copy of the last hit to check impulse, velocity
 * and normal from the receiver's point of view.
 */
#include "platform/physics/Collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "support/Recorder.h"

namespace {

using TestSupport::PhysicsTest;
using TestSupport::Recorder;

/// Writes every contact call it receives as "<object>:<call>:<other object>".
class ContactProbe : public Platform::Component {
public:
    // Set by Probe; a contact call before that would dereference null.
    Recorder* recorder = nullptr;
    // A copy, so that the test can examine the hit after the step that reported it.
    Platform::Collision last;

    void OnTriggerEnter(Platform::Collider& aOther) override { Add("enter", aOther.Object()); }
    void OnTriggerExit(Platform::Collider& aOther) override { Add("exit", aOther.Object()); }
    void OnCollisionEnter(const Platform::Collision& aCollision) override {
        last = aCollision;
        Add("hit", *aCollision.object);
    }

private:
    // The receiver comes first: a probe on the ball that enters a trigger writes
    // `Ball:enter:Trigger`.
    void Add(const char* aCall, const Platform::SceneObject& aOther) {
        recorder->Add(Object().Name() + ":" + aCall + ":" + aOther.Name());
    }
};

class CollisionTest : public PhysicsTest {
protected:
    ContactProbe& Probe(Platform::SceneObject& aObject) {
        auto& probe = aObject.AddComponent<ContactProbe>();
        probe.recorder = &recorder;
        return probe;
    }

    Platform::BoxCollider& TriggerBox(const glm::vec3& aPosition, const glm::vec3& aSize) {
        Platform::SceneObject& object = world.Create("Trigger");
        object.Transform().Position(aPosition);
        auto& box = object.AddComponent<Platform::BoxCollider>();
        box.Size(aSize);
        box.IsTrigger(true);
        return box;
    }

    /// The entries in alphabetical order, for calls whose pair order Bullet decides.
    std::string Sorted() const {
        std::vector<std::string> entries = recorder.Entries();
        std::sort(entries.begin(), entries.end());
        std::string joined;
        for (const std::string& entry : entries) {
            joined += (joined.empty() ? "" : " ") + entry;
        }
        return joined;
    }

    Recorder recorder;
};

TEST_F(CollisionTest, BallPassingThroughATriggerEntersAndExitsOnceEach) {
    // The box spans y from 4.5 to 5.5, well inside the ball's path down from 8.
    Platform::BoxCollider& trigger = TriggerBox({0.0f, 5.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    Probe(trigger.Object());
    Platform::Rigidbody& ball = Ball({0.0f, 8.0f, 0.0f}, 0.25f);
    Probe(ball.Object());
    ball.Velocity({0.0f, -5.0f, 0.0f});
    world.Step(100, STEP);
    EXPECT_EQ(Sorted(),
              "Ball:enter:Trigger Ball:exit:Trigger Trigger:enter:Ball Trigger:exit:Ball");
    // `exit` starts at index 8 after `Trigger:` but at 5 after `Ball:`, so this asks for the
    // trigger's own exit as the third entry.
    EXPECT_EQ(recorder.Entries()[2].find("exit"), 8u);  // both enters come first
    EXPECT_LT(ball.Position().y, 0.0f);                 // a trigger does not stop anything
}

TEST_F(CollisionTest, BallRestingInsideATriggerEntersOnlyOnce) {
    Ground();
    Probe(TriggerBox({0.0f, 0.5f, 0.0f}, {3.0f, 1.0f, 3.0f}).Object());
    Ball({0.0f, 0.5f, 0.0f});
    world.Step(100, STEP);
    // The ball stays overlapped for all 100 steps and is reported once. The ground under the
    // trigger adds no entry: both are static.
    EXPECT_EQ(recorder.Joined(), "Trigger:enter:Ball");
}

TEST_F(CollisionTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    Platform::SceneObject& body = world.Create("Body");
    body.Transform().Position({0.0f, 8.0f, 0.0f});
    body.AddComponent<Platform::Rigidbody>();
    Platform::SceneObject& shell = world.Create("Shell", &body.Transform());
    // The only collider is on the child. The trigger therefore names Shell as the other object,
    // while the trigger's own entry is heard by both Shell and Body.
    shell.AddComponent<Platform::SphereCollider>().Radius(0.25f);
    Probe(body);
    Probe(shell);
    Probe(TriggerBox({0.0f, 5.0f, 0.0f}, {4.0f, 1.0f, 4.0f}).Object());
    world.Step(100, STEP);
    EXPECT_EQ(Sorted(),
              "Body:enter:Trigger Body:exit:Trigger Shell:enter:Trigger Shell:exit:Trigger "
              "Trigger:enter:Shell Trigger:exit:Shell");
}

TEST_F(CollisionTest, TriggerColliderOnAMovingBodyFollowsItAndMeetsStaticTriggers) {
    Platform::Rigidbody& ball = Ball({0.0f, 8.0f, 0.0f}, 0.25f);
    auto& sensor = ball.Object().AddComponent<Platform::SphereCollider>();
    // The trigger box spans x from 0.6 to 1.6. The solid ball reaches 0.25 and passes by; the
    // sensor reaches 1 and overlaps it.
    sensor.Radius(1.0f);
    sensor.IsTrigger(true);
    Probe(ball.Object());
    // Beside the ball's path: only the wide sensor reaches it.
    Probe(TriggerBox({1.1f, 5.0f, 0.0f}, {1.0f, 0.2f, 4.0f}).Object());
    world.Step(100, STEP);
    EXPECT_EQ(Sorted(),
              "Ball:enter:Trigger Ball:exit:Trigger Trigger:enter:Ball Trigger:exit:Ball");
}

TEST_F(CollisionTest, LandingReportsOneCollisionWithAnImpulseOfMassTimesSpeedChange) {
    Platform::BoxCollider& ground = Ground();
    Probe(ground.Object());
    const float mass = 3.0f;
    // Starts with a gap of 0.05 between ball and floor, so the impact comes almost at once.
    Platform::Rigidbody& ball = Ball({0.0f, 0.55f, 0.0f}, 0.5f, mass);
    ContactProbe& probe = Probe(ball.Object());
    // Without gravity the ball still has exactly speed 6 at impact, and its weight adds nothing to
    // the expected impulse of 3 · 6 = 18.
    ball.UseGravity(false);
    ball.Velocity({0.0f, -6.0f, 0.0f});
    world.Step(50, STEP);
    EXPECT_EQ(Sorted(), "Ball:hit:Ground Ground:hit:Ball");

    const Platform::Collision& hit = probe.last;
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_EQ(hit.rigidbody, nullptr);  // the ground is static
    EXPECT_EQ(hit.object, &ground.Object());
    // The ball stops: Δv = 6 up, so the ground pushed with m · Δv.
    EXPECT_NEAR(hit.impulse.y, mass * 6.0f, mass * 6.0f * 0.05f);
    EXPECT_NEAR(hit.impulse.x, 0.0f, 1e-3f);
    // The other side's velocity minus the receiver's own: 0 - (-6) = 6.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.0f, 1e-4f);
    // Has to stop the test when empty, since front() on an empty list is undefined.
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts.front().point.y, 0.0f, 0.05f);
    // The normal points toward the receiver, so the ball sees the floor's push as up.
    EXPECT_NEAR(hit.contacts.front().normal.y, 1.0f, 1e-3f);
    EXPECT_GT(ball.Velocity().y, -0.01f);  // stopped (at most nudged out of the floor)
    EXPECT_LT(ball.Velocity().y, 1.0f);
}

TEST_F(CollisionTest, BodiesHittingEachOtherNameEachOthersBody) {
    Platform::Rigidbody& left = Ball({-2.0f, 0.0f, 0.0f}, 0.5f, 1.0f, "Left");
    Platform::Rigidbody& right = Ball({2.0f, 0.0f, 0.0f}, 0.5f, 1.0f, "Right");
    // Keeps both balls on the x axis, so that they meet head on.
    left.UseGravity(false);
    right.UseGravity(false);
    left.Velocity({5.0f, 0.0f, 0.0f});
    ContactProbe& leftProbe = Probe(left.Object());
    ContactProbe& rightProbe = Probe(right.Object());
    world.Step(50, STEP);
    EXPECT_EQ(Sorted(), "Left:hit:Right Right:hit:Left");
    EXPECT_EQ(leftProbe.last.rigidbody, &right);
    EXPECT_EQ(rightProbe.last.rigidbody, &left);
    // Seen from the right ball, which was at rest: 5 - 0. The sign follows the same rule as in the
    // landing test.
    EXPECT_NEAR(rightProbe.last.relativeVelocity.x, 5.0f, 1e-4f);
    EXPECT_GT(rightProbe.last.impulse.x, 0.0f);
    // One contact seen from two sides: equal size, opposite sign.
    EXPECT_FLOAT_EQ(leftProbe.last.impulse.x, -rightProbe.last.impulse.x);
}

/// Switches its own collider off on the first contact.
class DisableOnEnter : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& /*aOther*/) override {
        // Runs while contact calls are being handed out, so the dispatch has to cope with a
        // collider that leaves partway through a pair.
        Get<Platform::Collider>()->Enabled(false);
    }
};

TEST_F(CollisionTest, ColliderSwitchedOffInsideATriggerSendsNoMoreCalls) {
    Platform::BoxCollider& trigger = TriggerBox({0.0f, 5.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    Probe(trigger.Object());
    Platform::Rigidbody& ball = Ball({0.0f, 8.0f, 0.0f}, 0.25f);
    // Added ahead of the probe on the same object.
    ball.Object().AddComponent<DisableOnEnter>();
    Probe(ball.Object());
    world.Step(100, STEP);
    // The ball's collider went first in the pair, switched itself off, and the trigger
    // heard nothing; nor is an exit sent later.
    EXPECT_TRUE(recorder.Entries().size() <= 2u);
    // The bound above leaves room for an enter on both sides; an exit on either is what must not
    // appear.
    for (const std::string& entry : recorder.Entries()) {
        EXPECT_EQ(entry.find("exit"), std::string::npos) << entry;
    }
}

}  // namespace
