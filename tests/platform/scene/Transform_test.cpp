/*
 * Checks how a Transform turns local placement into world placement and back, using coordinates
 * small enough to work out by hand. The cases build short parent chains in the fixture's world,
 * write through one view (local or world) and read through the other. The Euler angle table needs
 * no world and checks the conversion in both directions.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "support/Near.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

using TestSupport::Near;

class TransformTest : public TestSupport::WorldTest {};

TEST_F(TransformTest, WorldPlacementComposesParentTranslationRotationAndScale) {
    Transform& parent = world.Create("Parent").Transform();
    parent.Position({10, 0, 0});
    parent.Rotation(EulerToQuat({0, 90, 0}));  // +z turns to +x
    parent.LocalScale({2, 2, 2});
    Transform& child = world.Create("Child", &parent).Transform();
    child.LocalPosition({0, 0, 1});

    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // to (2, 0, 0) and moves to (12, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.TransformPoint({0, 0, 1}), {12, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // A direction ignores the scale and keeps length 1, while the vector below is scaled too and
    // comes out with length 2.
    EXPECT_TRUE(Near(parent.TransformDirection({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent.TransformVector({0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1}));

    child.Position({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). Yaw leaves y alone and the parent's scale of
    // 2 halves it.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 2, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
    Transform& parent = world.Create("Parent").Transform();
    parent.Position({5, 5, 0});
    parent.LocalScale({2, 1, 1});
    Transform& object = world.Create("Object").Transform();
    object.Position({6, 5, 0});

    object.SetParent(&parent);
    EXPECT_TRUE(Near(object.Position(), {6, 5, 0}));
    // One unit from the parent in the world is half a unit along its x axis, which is scaled by 2.
    EXPECT_TRUE(Near(object.LocalPosition(), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(object.LossyScale(), {1, 1, 1}));
    EXPECT_EQ(parent.ChildCount(), 1);

    object.SetParent(nullptr, false);
    // With false the local values are what stays, so the old local position (0.5, 0, 0) is now
    // read as a world position.
    EXPECT_TRUE(Near(object.Position(), {0.5f, 0, 0}));
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(object.Object().GetScene(), &world.Scene());
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    Transform& a = world.Create("A").Transform();
    Transform& b = world.Create("B", &a).Transform();
    // The new parent is already a child of `a`, so accepting it would close a loop. The call has
    // to leave both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    Transform& eye = world.Create("Eye").Transform();
    eye.Position({1, 1, 1});
    eye.LookAt(glm::vec3(1, 1, 11));
    EXPECT_TRUE(Near(eye.Forward(), {0, 0, 1}));
    eye.LookAt(glm::vec3(-9, 1, 1));
    EXPECT_TRUE(Near(eye.Forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(eye.Up(), {0, 1, 0}));
    eye.LookAt(glm::vec3(1, 11, 1));  // straight up: forward still exact
    EXPECT_TRUE(Near(eye.Forward(), {0, 1, 0}));
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
    Transform& t = world.Create("T").Transform();
    t.Rotate({0, 90, 0});
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
    t.Rotate(glm::vec3(1, 0, 0), 90.0f, Space::Self);  // pitch about its own right (now -z)
    // The second turn starts from +x and goes about -z, which takes it to -y. The world turn about
    // +z then brings -y back to +x.
    EXPECT_TRUE(Near(t.Forward(), {0, -1, 0}));
    t.Rotate(glm::vec3(0, 0, 1), 90.0f, Space::World);
    EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
}

TEST(EulerAngles, RoundTripTable) {
    const glm::vec3 cases[] = {
        {0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}, {300, 10, 100},
    };
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = EulerToQuat(degrees);
        // The angles must come back as the same numbers, so 350 may not return as -10. The table
        // keeps pitch within 90 degrees of level (300 is -60), where a rotation has one such
        // triple.
        EXPECT_TRUE(Near(QuatToEuler(q), degrees, 1e-2f))
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    // Pitch is applied before yaw: pitching -90 points forward up, and yaw keeps it there.
    const glm::quat yawPitch = EulerToQuat({-90, 90, 0});
    EXPECT_TRUE(Near(yawPitch * glm::vec3(0, 0, 1), {0, 1, 0}));
}

TEST_F(TransformTest, FindWalksDirectChildrenByPath) {
    Transform& root = world.Create("Root").Transform();
    Transform& stage = world.Create("Stage", &root).Transform();
    Transform& ball = world.Create("Ball", &stage).Transform();
    EXPECT_EQ(root.Find("Stage"), &stage);
    EXPECT_EQ(root.Find("Stage/Ball"), &ball);
    // `Ball` is a grandchild, so its bare name finds nothing; it takes the full path.
    EXPECT_EQ(root.Find("Ball"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    stage.SetSiblingIndex(0);
    EXPECT_EQ(ball.GetSiblingIndex(), 0);
}

}  // namespace
