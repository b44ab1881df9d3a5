/*
 * Plays the splash particles when a collision's impulse is strong enough.
 */
#include "gameplay/level/MainBall.h"

#include <glm/glm.hpp>

#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/TypeBuilder.h"

void MainBall::OnCollisionEnter(const Platform::Collision& aCollision) {
    // The comparison is strict and uses the length in any direction: an impulse of (0, 3, 0) stays
    // silent, (0, 3, 1) splashes.
    if (glm::length(aCollision.impulse) > SPLASH_IMPULSE) {
        if (Platform::ParticleSystem* splash = splashParticles.Get()) {
            splash->Play();
        }
    }
}

void MainBall::Describe(Platform::TypeBuilder<MainBall>& aType) {
    aType.Name("MainBall").Field("splashParticles", &MainBall::splashParticles);
}
