// The sandbox's fall rule: the lowest point of the solids that stay put.
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/SandboxLevel.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

using namespace GameplayTesting;

namespace {

using SandboxLevelTest = GameplayTest;

TEST_F(SandboxLevelTest, LowestStaticPointCountsSolidsThatStayPutInWorldSpace) {
    // With no solids there is no value at all, which callers must tell apart from a lowest point
    // of 0.
    EXPECT_FALSE(LowestStaticPoint().has_value());

    auto box = [&](const char* aName, glm::vec3 aAt, glm::vec3 aSize) -> Platform::SceneObject& {
        Platform::SceneObject& object = Create(aName);
        object.Transform().Position(aAt);
        object.AddComponent<Platform::BoxCollider>().Size(aSize);
        return object;
    };
    // Steps add up: objects from earlier steps stay in the scene, so each expected value is the
    // lowest point of everything added so far, and the order of the entries matters.
    struct Step {
        const char* what;
        std::function<void()> add;
        float lowest;
    };
    const Step steps[] = {
        {"a floor",
         [&] {
             // The underside is at 1 - 0.4 / 2 = 0.8.
             box("Floor", {0, 1, 0}, {4, 0.4f, 4});
         },
         0.8f},
        {"a wall turned upright: its long side points down",
         [&] {
             // The quarter turn about z makes the 4-unit side vertical, so the wall reaches 1 - 2
             // = -1. Its unturned size would give 0.8.
             box("Wall", {5, 1, 0}, {4, 0.4f, 2}).Transform().EulerAngles({0, 0, 90});
         },
         -1.0f},
        {"a scaled sphere",
         [&] {
             Platform::SceneObject& object = Create("Boulder");
             object.Transform().Position({0, -1, 9});
             object.Transform().LocalScale(glm::vec3(4.0f));
             // The scale of 4 makes the world radius 2, so the lowest point is -1 - 2 = -3.
             object.AddComponent<Platform::SphereCollider>();  // radius 0.5
         },
         -3.0f},
        {"a trigger far below does not count",
         [&] {
             // Counting the trigger would give -50.5.
             box("Trigger", {0, -50, 0}, {1, 1, 1}).Get<Platform::BoxCollider>()->IsTrigger(true);
         },
         -3.0f},
        {"a falling crate does not count",
         [&] {
             // A body that is not kinematic moves under physics, so its -40.5 is ignored.
             box("Crate", {0, -40, 0}, {1, 1, 1}).AddComponent<Platform::Rigidbody>();
         },
         -3.0f},
        {"a kinematic lift does",
         [&] {
             // A kinematic body is not moved by forces or gravity, so its underside at -6 - 0.5 =
             // -6.5 counts.
             box("Lift", {0, -6, 0}, {1, 1, 1})
                 .AddComponent<Platform::Rigidbody>()
                 .IsKinematic(true);
         },
         -6.5f},
    };
    for (const Step& step : steps) {
        step.add();
        const std::optional<float> lowest = LowestStaticPoint();
        // The next line dereferences the optional, so an empty one has to end the test here.
        ASSERT_TRUE(lowest.has_value()) << step.what;
        EXPECT_NEAR(*lowest, step.lowest, 1e-4f) << step.what;
    }
}

}  // namespace
