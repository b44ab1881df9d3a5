/*
 * Builds a figure of three limbs and switches its ragdoll from animated to dead. While animated
 * the limbs are kinematic and hold their height; once dead they become ordinary bodies and fall.
 */
#include "platform/fx/RagdollController.h"

#include <gtest/gtest.h>

#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

TEST(RagdollController, DeadLimbsFallAnimatedOnesStay) {
    TestSupport::TestWorld world;
    SceneObject& figure = world.Create("Ragdoll");
    figure.SetActive(false);  // as authored: off until the knock-out
    std::vector<Rigidbody*> limbs;
    for (int i = 0; i < 3; ++i) {
        SceneObject& limb = world.Create("Limb", &figure.Transform());
        // The limbs start at heights 2, 3 and 4 and are spaced apart, so their small boxes do not
        // touch.
        limb.Transform().LocalPosition({static_cast<float>(i), 2.0f + static_cast<float>(i), 0});
        limb.AddComponent<BoxCollider>().Size({0.3f, 0.3f, 0.3f});
        limbs.push_back(&limb.AddComponent<Rigidbody>());
    }
    auto& ragdoll = figure.AddComponent<RagdollController>();
    EXPECT_EQ(ragdoll.State(), RagdollController::ANIMATED);

    figure.SetActive(true);
    world.StepSeconds(0.5f);
    for (Rigidbody* limb : limbs) {
        EXPECT_TRUE(limb->IsKinematic());
        EXPECT_GE(limb->Transform().Position().y, 2.0f);  // held by the animation
    }

    ragdoll.State(RagdollController::DEAD);
    world.StepSeconds(0.5f);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        EXPECT_FALSE(limbs[i]->IsKinematic());
        // A limb is measured against its own start: the last one begins at 4 and must be below
        // 3.5.
        EXPECT_LT(limbs[i]->Transform().Position().y, 2.0f + static_cast<float>(i) - 0.5f);
    }
}

}  // namespace
