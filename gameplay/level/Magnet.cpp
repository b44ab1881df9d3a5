/*
 * Applies a vertical force to the ball in the physics step, first as a pull under the held pointer
 * and later as a lasting push. Update watches for the release that flips the one into the other,
 * and both share the two mode flags.
 */
#include "gameplay/level/Magnet.h"

#include <cmath>
#include <glm/glm.hpp>

#include "gameplay/level/MainBall.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

using Platform::Input;

void Magnet::Awake() {
    FindBall();
}

void Magnet::FindBall() {
    MainBall* ball = Platform::World::FindFirst<MainBall>();
    if (ball == nullptr) {
        return;
    }
    _mainBall = &ball->Transform();
    _rBall = ball->Get<Platform::Rigidbody>();
}

void Magnet::FixedUpdate() {
    if (!_mainBall) {
        // The ball may wake after the magnet in the same load.
        FindBall();
    }
    const Platform::Transform* ball = _mainBall.Get();
    Platform::Rigidbody* body = _rBall.Get();
    if (ball == nullptr || body == nullptr) {
        return;
    }
    const glm::vec3 magnetAt = Transform().Position();
    const glm::vec3 ballAt = ball->Position();
    const float d = glm::distance(ballAt, magnetAt);
    if (CONTACT_DISTANCE < d && d < distance && !_antiGravity && Input::PointerHeld()) {
        _isActive = true;
        const glm::vec3 u = (magnetAt - ballAt) / d;
        // Only the vertical share of the pull is used. A ball 3 below and 4 aside has d = 5 and
        // u.y = 0.6, so a power of 10 lifts with 6.
        body->AddForce(glm::vec3(0.0f, u.y * power, 0.0f));
    }
    if (d < CONTACT_DISTANCE) {
        _antiGravity = true;
    }
    // Tested after the contact check, so the step that makes contact already pushes.
    if (_antiGravity && d < distance) {
        body->UseGravity(true);
        // The absolute value keeps the direction upward even for a ball below the magnet; the test
        // avoids dividing by zero when both positions coincide.
        const float up = d > 0.0f ? std::abs((ballAt - magnetAt).y / d) : 0.0f;
        body->AddForce(glm::vec3(0.0f, up * power, 0.0f));
    }
}

void Magnet::Update() {
    // Seen per frame: a frame without a physics step would otherwise miss the release.
    if (_isActive && Input::PointerUp()) {
        _antiGravity = true;
    }
}

void Magnet::Describe(Platform::TypeBuilder<Magnet>& aType) {
    aType.Name("Magnet").Field("distance", &Magnet::distance).Field("power", &Magnet::power);
}
