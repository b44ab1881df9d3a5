#pragma once

#include <gtest/gtest.h>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "support/TestWorld.h"

namespace TestSupport {

/// A test world with shorthands for the usual physics set-ups; frames last exactly one
/// physics step (0.02 s).
class PhysicsTest : public WorldTest {
protected:
    /// The physics kinds are registered, so templates of them can be instantiated.
    PhysicsTest() { Platform::RegisterPhysicsTypes(Platform::ComponentRegistry::Instance()); }

    static constexpr float STEP = 0.02f;

    /// Runs `aSteps` frames of one physics step each.
    void StepPhysics(int aSteps = 1) { world.Step(aSteps, STEP); }

    /// A dynamic ball.
    Platform::Rigidbody& Ball(const glm::vec3& aPosition, float aRadius = 0.5f, float aMass = 1.0f,
                              const char* aName = "Ball") {
        Platform::SceneObject& object = world.Create(aName);
        object.Transform().Position(aPosition);
        auto& body = object.AddComponent<Platform::Rigidbody>();
        body.Mass(aMass);
        object.AddComponent<Platform::SphereCollider>().Radius(aRadius);
        return body;
    }

    /// A static box whose top face lies at `aTop`.
    Platform::BoxCollider& Ground(float aTop = 0.0f,
                                  const glm::vec3& aSize = {40.0f, 1.0f, 40.0f}) {
        Platform::SceneObject& object = world.Create("Ground");
        object.Transform().Position({0.0f, aTop - aSize.y * 0.5f, 0.0f});
        auto& box = object.AddComponent<Platform::BoxCollider>();
        box.Size(aSize);
        return box;
    }
};

}  // namespace TestSupport
