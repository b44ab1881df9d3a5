#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The player's ball: splashes when it hits something hard.
class MainBall final : public Platform::Component {
public:
    /// A hit whose impulse is stronger than this splashes.
    static constexpr float SPLASH_IMPULSE = 3.0f;

    Platform::Ref<Platform::ParticleSystem> splashParticles;

    void OnCollisionEnter(const Platform::Collision& aCollision) override;

    static void Describe(Platform::TypeBuilder<MainBall>& aType);
};
