#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/base/Current.h"
#include "platform/physics/Physics.h"

namespace Platform {

namespace PhysicsDetail {
class PhysicsWorld;
}

/// The physics module's state for one runtime: the gravity and the simulation, which is
/// made on first use and destroyed with the state (components still registered are let go).
struct PhysicsState : Current<PhysicsState> {
    PhysicsState();
    ~PhysicsState();

    /// Runs one fixed step of the simulation, if there is one; the runtime hooks it to
    /// the frame loop's physics stage.
    void Step();

    glm::vec3 gravity = Physics::DefaultGravity();
    bool simulating = true;
    std::unique_ptr<PhysicsDetail::PhysicsWorld> world;
};

}  // namespace Platform
