/*
 * Caps the speed of an object carrying MainBall at the moment it enters the trigger; other
 * objects, and balls without a body, are left alone. The velocity is read from the body, shrunk
 * without changing its direction and written back once, so speed gained later inside the trigger
 * is not held down.
 */
#include "gameplay/level/SpeedFixTrigger.h"

#include <glm/glm.hpp>

#include "gameplay/level/MainBall.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"

namespace {
constexpr float SLOW_DOWN_STEP = 0.99f;
}

void SpeedFixTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (!aOther.Object().Has<MainBall>()) {
        return;
    }
    Platform::Rigidbody* body = aOther.Object().Get<Platform::Rigidbody>();
    if (body == nullptr) {
        return;
    }
    if (maxSpeed <= 0.0f) {
        // 0 (or a negative limit, which no speed can meet) stops the ball outright.
        body->Velocity(glm::vec3(0.0f));
        return;
    }
    glm::vec3 velocity = body->Velocity();
    if (glm::length(velocity) <= maxSpeed) {
        return;
    }
    // Each pass takes off 1%, so the result lands at most about 1% under the limit: from 20 to a
    // limit of 10 takes 69 passes and ends near 9.997.
    while (glm::length(velocity) > maxSpeed) {
        velocity *= SLOW_DOWN_STEP;
    }
    body->Velocity(velocity);
}

void SpeedFixTrigger::Describe(Platform::TypeBuilder<SpeedFixTrigger>& aType) {
    aType.Name("SpeedFixTrigger").Field("maxSpeed", &SpeedFixTrigger::maxSpeed);
}

void CurveSpeedFixer::Describe(Platform::TypeBuilder<CurveSpeedFixer>& aType) {
    aType.Name("CurveSpeedFixer")
        .Field("maxSpeed", &CurveSpeedFixer::maxSpeed)
        .Field("isZFixed", &CurveSpeedFixer::isZFixed);
}
