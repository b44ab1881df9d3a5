/*
 * Pulls the player's ball into the finish and closes the level on the first solid hit. Entering
 * the trigger stores the ball's body in `player`, each physics step attracts and slows it while
 * that reference is set, and the ball's collision clears it, which ends the pull. The screens
 * switch whichever body hit.
 */
#include "gameplay/level/Finish.h"

#include <glm/glm.hpp>

#include "gameplay/level/LevelScreens.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

void Finish::OnTriggerEnter(Platform::Collider& aOther) {
    if (aOther.Object().CompareTag("Player")) {
        player = aOther.AttachedRigidbody();
    }
}

void Finish::FixedUpdate() {
    Platform::Rigidbody* ball = player.Get();
    if (ball == nullptr) {
        return;
    }
    const glm::vec3 r = Transform().Position() - ball->Position();
    const float squared = glm::dot(r, r);
    // At distance 0 there is no direction to pull in and the division would fail. Otherwise the
    // force follows the inverse square: 300 / 25 = 12 at distance 5, but 75 at distance 2.
    if (squared > 0.0f) {
        ball->AddForce(glm::normalize(r) * (PULL / squared));
    }
    const glm::vec3 velocity = ball->Velocity();
    const float speed = glm::length(velocity);
    if (speed > MAX_SPEED) {
        // Scaling keeps the direction: a speed of 10 is multiplied by 0.5 and becomes 5, while
        // exactly 8 is left alone.
        ball->Velocity(velocity * (CAPPED_SPEED / speed));
    }
}

void Finish::OnCollisionEnter(const Platform::Collision& aCollision) {
    // The level ends once: a second hit would report the completion again.
    if (_isFinished) {
        return;
    }
    _isFinished = true;
    Platform::SceneObject* other = aCollision.object;
    if (other != nullptr && other->CompareTag("Player") && player) {
        if (aCollision.rigidbody != nullptr) {
            aCollision.rigidbody->UseGravity(false);
        }
        for (Platform::MeshRenderer* mesh : other->GetAllInChildren<Platform::MeshRenderer>(true)) {
            mesh->Enabled(false);
        }
        player = nullptr;
        Platform::Audio::Play(Platform::Sound::Finish);
        // An altered time scale would otherwise carry on past the finish.
        Platform::Time::TimeScale(1.0f);
        if (Platform::ParticleSystem* burst = gold.Get()) {
            if (!aCollision.contacts.empty()) {
                burst->Transform().Position(aCollision.contacts.front().point);
            }
            burst->Play();
        }
    }
    if (LevelScreens* screens = LevelScreens::Find()) {
        screens->HideInGame();
        screens->ShowDebriefing();
    }
}

void Finish::Describe(Platform::TypeBuilder<Finish>& aType) {
    aType.Name("Finish").Field("gold", &Finish::gold);
}
