/*
 * Keeps a rope anchor turning while its fixed joint holds a body. Awake takes the body and joint
 * from the same object, and each physics step Spin reads the speed the solver left, decides
 * whether the swing is stuck, and sets the speed anew.
 */
#include "gameplay/level/RopePoint.h"

#include <cmath>
#include <string>

#include "core/logger/A.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

bool RopePoint::IsHolding() const {
    const Platform::FixedJoint* joint = fixedJoint.Get();
    return joint != nullptr && joint->ConnectedBody() != nullptr;
}

void RopePoint::Awake() {
    rigidbody = Object().Get<Platform::Rigidbody>();
    fixedJoint = Object().Get<Platform::FixedJoint>();
    if (!rigidbody || !fixedJoint) {
        Korvel::Core::A::Error("Rope point `" + Object().Name() +
                                   "` needs a Rigidbody and a FixedJoint on its object; it "
                                   "cannot hold the ball and is never offered to it.",
                               "[RopePoint]", &Object());
    }
}

void RopePoint::FixedUpdate() {
    Platform::Rigidbody* body = rigidbody.Get();
    if (body != nullptr && IsHolding()) {
        Spin(*body);
    }
}

void RopePoint::Spin(Platform::Rigidbody& aBody) {
    const float spin = aBody.AngularVelocity().z;
    // A spin of exactly zero counts as positive, so an anchor at rest starts in the positive
    // direction.
    const float sign = spin >= 0.0f ? 1.0f : -1.0f;
    float direction = sign;
    if (std::abs(spin) < SLOW_SPIN) {
        ++counter;  // never reset but by a reversal: slow steps add up over every hold
    }
    if (counter >= STALL_STEPS) {
        // Unchanged to the hundredth: the swing is blocked.
        if (std::ceil(lastZ * 100.0f) == std::ceil(spin * 100.0f)) {
            ++counterOfSame;
            // A spin stuck at one slow value from fresh counters reaches six slow steps on step 6,
            // which is also the first unchanged one counted, so the reversal comes on step 11.
            if (counterOfSame == STALL_STEPS) {
                counter = 0;
                counterOfSame = 0;
                direction = -sign;
            }
        }
    }
    // Keeps the measured spin, not the speed set below; comparing against the set speed would hide
    // a blocked swing.
    lastZ = spin;
    // Set in full each step, which also clears any spin about x and y.
    aBody.AngularVelocity({0.0f, 0.0f, SPIN_SPEED * direction});
}

void RopePoint::Describe(Platform::TypeBuilder<RopePoint>& aType) {
    aType.Name("RopePoint")
        .Field("maxRadius", &RopePoint::maxRadius)
        .Field("normalRadius", &RopePoint::normalRadius)
        .Field("isOneDirection", &RopePoint::isOneDirection)
        .Field("startDirection", &RopePoint::startDirection)
        .Field("currentRaduis", &RopePoint::currentRaduis);
}

void RopeCenter::Describe(Platform::TypeBuilder<RopeCenter>& aType) {
    aType.Name("RopeCenter");
}

void RopeGear::Describe(Platform::TypeBuilder<RopeGear>& aType) {
    aType.Name("RopeGear");
}
