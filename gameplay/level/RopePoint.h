#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FixedJoint;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// An anchor the ball can hang from on a rope. Its object carries a rigid body hinged
/// about the depth axis and a fixed joint; while the joint holds the ball the anchor
/// spins at a steady rate, reversing when the swing has stalled.
///
/// The level piece "Pieces/RopePoint" hinges the body by freezing x/y position and x/y
/// rotation, gravity off. z position stays free on purpose: a body frozen in every
/// position is immovable to the solver, so nothing the ball meets could stall its spin.
class RopePoint final : public Platform::Component {
public:
    static constexpr float SPIN_SPEED = 2.5f;  // radians per second about z
    static constexpr float SLOW_SPIN = 0.5f;   // below this a step counts as slow
    static constexpr int STALL_STEPS = 6;      // slow steps, then unchanged steps

    /// Reach: a ball at this distance or closer can use the point.
    float maxRadius = 5.0f;
    /// Hanging distance: a hanging ball farther than this is drawn in.
    float normalRadius = 2.0f;
    // Authored with the point; the swing does not read them.
    bool isOneDirection = false;
    int startDirection = 1;
    float currentRaduis = 0.0f;

    /// The point's own body and joint, taken at creation. The joint's connected body is the
    /// ball while it hangs here.
    Platform::Ref<Platform::Rigidbody> rigidbody;
    Platform::Ref<Platform::FixedJoint> fixedJoint;

    // Stall detection of the spin.
    int counter = 0;
    int counterOfSame = 0;
    float lastZ = 0.0f;

    /// Whether the joint holds a body now.
    [[nodiscard]] bool IsHolding() const;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(Platform::TypeBuilder<RopePoint>& aType);

private:
    void Spin(Platform::Rigidbody& aBody);
};

/// Marks the centre mesh of a rope point, for the palette set-up.
class RopeCenter final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<RopeCenter>& aType);
};

/// Marks the gear mesh of a rope point, for the palette set-up.
class RopeGear final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<RopeGear>& aType);
};
