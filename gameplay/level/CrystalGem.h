#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace Platform

class DestructableObstacle;

/// The crystal's trigger: the ball rolling in breaks the crystal and sets off confetti
/// that outlives it.
class CrystalGem final : public Platform::Component {
public:
    Platform::Ref<Platform::ParticleSystem> confetti;

    void Awake() override;
    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<CrystalGem>& aType);

private:
    Platform::Ref<DestructableObstacle> _obstacle;
};
