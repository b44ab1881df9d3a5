// A world held still (no steps) keeps its bodies where they are, and once it moves again it
// plays exactly as a world that never waited: what came and went meanwhile, the queries
// made and how long it held leave no trace in the numbers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

namespace {

using Platform::Physics;

constexpr float STEP = 0.02f;

/// What waits before the pile moves.
struct Hold {
    int frames = 0;         // held still this long (0: never held)
    bool churn = false;     // a body made and destroyed meanwhile, queries made
    int lateFrames = 0;     // steps the world made before the pile was built (history)
};

/// A ball dropped on a pile of boxes, stepped two seconds; every body's pose and speed.
std::vector<glm::vec3> PlayThePile(const Hold& aHold) {
    TestSupport::TestWorld world;
    if (aHold.lateFrames > 0) {
        // An earlier level: bodies that came, moved and went.
        std::vector<Platform::SceneObject*> early;
        for (int i = 0; i < 7; ++i) {
            Platform::SceneObject& body = world.Create("Early");
            body.Transform().Position({0.3f * static_cast<float>(i), 0.6f * static_cast<float>(i), 0.0f});
            body.AddComponent<Platform::Rigidbody>();
            body.AddComponent<Platform::SphereCollider>();
            early.push_back(&body);
        }
        world.Step(aHold.lateFrames, STEP);
        for (int i : {3, 0, 6, 1, 5, 2, 4}) {
            Platform::World::DestroyImmediate(*early[static_cast<std::size_t>(i)]);
        }
    }
    std::vector<Platform::Rigidbody*> bodies;
    Platform::SceneObject& ground = world.Create("Ground");
    ground.Transform().Position({0.0f, -0.5f, 0.0f});
    ground.AddComponent<Platform::BoxCollider>().Size({20.0f, 1.0f, 20.0f});
    for (int i = 0; i < 12; ++i) {
        Platform::SceneObject& box = world.Create("Box");
        const auto row = static_cast<float>(i / 4);
        const auto column = static_cast<float>(i % 4);
        box.Transform().Position({1.01f * column + 0.5f * row, 0.52f + 1.02f * row, 0.07f * column});
        bodies.push_back(&box.AddComponent<Platform::Rigidbody>());
        box.AddComponent<Platform::BoxCollider>();
    }
    Platform::SceneObject& ball = world.Create("Ball");
    ball.Transform().Position({0.4f, 6.0f, 0.1f});
    bodies.push_back(&ball.AddComponent<Platform::Rigidbody>());
    ball.AddComponent<Platform::SphereCollider>().Radius(0.5f);

    if (aHold.frames > 0) {
        Physics::AutoSimulation(false);
        for (int frame = 0; frame < aHold.frames; ++frame) {
            if (aHold.churn && frame == 1) {
                Platform::SceneObject& passing = world.Create("Passing");
                passing.AddComponent<Platform::Rigidbody>();
                passing.AddComponent<Platform::SphereCollider>();
                world.Step(1, STEP);
                Platform::World::DestroyImmediate(passing);
            }
            if (aHold.churn) {
                (void)Physics::CheckSphere({0.0f, 1.0f, 0.0f}, 3.0f, Platform::Layers::ALL);
            }
            world.Step(1, STEP);
        }
        EXPECT_EQ(ball.Transform().Position(), glm::vec3(0.4f, 6.0f, 0.1f))
            << "held still, nothing falls";
        Physics::AutoSimulation(true);
    }
    world.Step(100, STEP);
    std::vector<glm::vec3> state;
    for (const Platform::Rigidbody* body : bodies) {
        state.push_back(body->Position());
        state.push_back(body->Velocity());
    }
    return state;
}

TEST(HeldWorld, PlaysOnExactlyAsAWorldThatNeverWaited) {
    const std::vector<glm::vec3> fresh = PlayThePile({});
    const struct {
        const char* what;
        Hold hold;
    } cases[] = {
        {"held a moment", {3, false, 0}},
        {"held long", {47, false, 0}},
        {"held with bodies coming and going and queries", {12, true, 0}},
        {"held after an earlier level's bodies stepped and left", {5, false, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<glm::vec3> held = PlayThePile(c.hold);
        ASSERT_EQ(held.size(), fresh.size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(held[i], fresh[i]) << "value " << i << " differs: not bit for bit";
        }
    }
}

}  // namespace
