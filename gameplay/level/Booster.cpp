/*
 * Pushes or changes physics bodies that touch a booster or enter a trigger, in three small
 * components. The animated booster works in two stages: the collision remembers the body and
 * starts the animation, and a later AddForce call kicks whatever body is remembered then. The
 * other two act at once and keep nothing between events.
 */
#include "gameplay/level/Booster.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/resources/TypeBuilder.h"

void Booster::Awake() {
    _animator = Get<Platform::Animator>();
}

void Booster::OnCollisionEnter(const Platform::Collision& aCollision) {
    // The latest collision wins: a second body that hits before the kick replaces the first and is
    // the one kicked.
    _other = aCollision.rigidbody;
    if (Platform::Animator* animator = _animator.Get()) {
        animator->Play("Boost");
    }
}

void Booster::AddForce() {
    Platform::Rigidbody* body = _other.Get();
    if (body == nullptr) {
        return;
    }
    Platform::Audio::Play(Platform::Sound::Booster);
    body->AddForce(KICK, Platform::ForceMode::VelocityChange);
    body->Constraints(Platform::RigidbodyConstraints::FREEZE_POSITION_Z);
}

void Booster::Describe(Platform::TypeBuilder<Booster>& aType) {
    aType.Name("Booster");
}

void ForceBooster::OnTriggerEnter(Platform::Collider& aOther) {
    if (Platform::Rigidbody* body = aOther.AttachedRigidbody()) {
        body->AddForce(force, Platform::ForceMode::VelocityChange);
    }
}

void ForceBooster::Describe(Platform::TypeBuilder<ForceBooster>& aType) {
    aType.Name("ForceBooster").Field("force", &ForceBooster::force);
}

void GravityTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (Platform::Rigidbody* body = aOther.AttachedRigidbody()) {
        body->UseGravity(useGravity);
    }
}

void GravityTrigger::OnTriggerExit(Platform::Collider& aOther) {
    if (Platform::Rigidbody* body = aOther.AttachedRigidbody()) {
        // Sets the opposite of the field rather than the state before entry: with useGravity
        // false, a body that came in without gravity leaves with it.
        body->UseGravity(!useGravity);
    }
}

void GravityTrigger::Describe(Platform::TypeBuilder<GravityTrigger>& aType) {
    aType.Name("GravityTrigger").Field("useGravity", &GravityTrigger::useGravity);
}
