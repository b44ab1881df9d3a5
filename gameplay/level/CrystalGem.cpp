/*
 * Reacts to a collider tagged "Player" by playing the shatter sound, asking the obstacle on the
 * same object to break and starting the confetti. Obstacle and confetti are each optional, and a
 * missing one does not hold up the other.
 */
#include "gameplay/level/CrystalGem.h"

#include "gameplay/level/DestructableObstacle.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"

void CrystalGem::Awake() {
    _obstacle = Object().Get<DestructableObstacle>();
}

void CrystalGem::OnTriggerEnter(Platform::Collider& aOther) {
    if (!aOther.Object().CompareTag("Player")) {
        return;
    }
    Platform::Audio::Play(Platform::Sound::CrystalShatter);
    if (DestructableObstacle* obstacle = _obstacle.Get()) {
        obstacle->Demolish();
    }
    if (Platform::ParticleSystem* particles = confetti.Get()) {
        // Detached before it plays, since a child would vanish together with the crystal.
        particles->Transform().SetParent(nullptr, true);
        particles->Play();
    }
}

void CrystalGem::Describe(Platform::TypeBuilder<CrystalGem>& aType) {
    aType.Name("CrystalGem").Field("confetti", &CrystalGem::confetti);
}
