#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ParticleSystem;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The finish: a solid collider inside a larger trigger. The ball (tagged "Player")
/// entering the trigger is drawn in by a pull of 300 ÷ |r|² toward the finish, its speed
/// cut to 5 whenever it exceeds 8. The first body to hit the solid collider ends the
/// level: the in-game screen hides and the debriefing shows; when that body is the drawn
/// ball it also floats, vanishes and the gold bursts where it hit. Later hits do nothing
/// until the level is loaded again, so the level is completed once.
class Finish final : public Platform::Component {
public:
    static constexpr float PULL = 300.0f;
    static constexpr float MAX_SPEED = 8.0f;
    static constexpr float CAPPED_SPEED = 5.0f;

    /// The finish burst (authored).
    Platform::Ref<Platform::ParticleSystem> gold;
    /// The ball once it has entered the trigger; null otherwise.
    Platform::Ref<Platform::Rigidbody> player;

    /// True once a body has hit the solid collider.
    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    void FixedUpdate() override;
    void OnTriggerEnter(Platform::Collider& aOther) override;
    void OnCollisionEnter(const Platform::Collision& aCollision) override;

    static void Describe(Platform::TypeBuilder<Finish>& aType);

private:
    bool _isFinished = false;
};
