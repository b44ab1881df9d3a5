/*
 * Runs a particle fluid on the fixed step and hands it over for drawing. An emitter moves and ages
 * its particles, drops the expired ones, then releases new ones from the sphere shape on its
 * object. A fluid renderer, listed as a particle source while enabled, reaches those particles
 * through its particle renderers and copies them out without changing the fluid.
 */
#include "platform/fx/FluidEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/LiveList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

FluidEmitterSphereShape* FluidEmitter::Shape() const {
    return Object().Get<FluidEmitterSphereShape>();
}

void FluidEmitter::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    for (FluidParticle& particle : _particles) {
        // Velocity is advanced before position, so the new speed already counts in this step: from
        // rest, with gravity -9.81 and a step of 0.02, y velocity becomes -0.1962 and the particle
        // drops 0.003924.
        particle.velocity += gravity * step;
        particle.position += particle.velocity * step;
        particle.age += step;
    }
    const float life = lifetime;
    std::erase_if(_particles,
                  [life](const FluidParticle& aParticle) { return aParticle.age >= life; });

    const FluidEmitterSphereShape* shape = Shape();
    if (shape == nullptr || !shape->Enabled() || !(emission > 0.0f)) {
        return;
    }
    // At 30 particles per second and a step of 0.02 the debt grows by 0.6: the first step releases
    // none, the second reaches 1.2, releases one and keeps 0.2.
    _emitDebt += emission * step;
    const int room = std::max(maxParticles - static_cast<int>(_particles.size()), 0);
    const int count = std::min(static_cast<int>(std::floor(_emitDebt)), room);
    // The whole part is dropped even when `room` allowed fewer, so a full emitter does not save up
    // a burst for when space returns.
    _emitDebt -= std::floor(_emitDebt);
    const glm::vec3 centre = Transform().Position();
    for (int i = 0; i < count; ++i) {
        FluidParticle particle;
        const glm::vec3 direction = Random::Effects().InsideUnitSphere();
        // One random vector gives both place and velocity: at radius 0.25 and speed 0.5, a vector
        // of length 0.5 starts 0.125 from the centre, moving outwards at 0.25.
        particle.position = centre + direction * std::max(shape->radius, 0.0f);
        particle.velocity = direction * startSpeed;
        _particles.push_back(particle);
    }
}

FluidEmitter* FluidParticleRenderer::Emitter() const {
    return Object().Get<FluidEmitter>();
}

FluidRenderer::~FluidRenderer() {
    LiveList<ParticleSource>::Remove(this);
}

void FluidRenderer::OnEnable() {
    LiveList<ParticleSource>::Add(this);
}

void FluidRenderer::OnDisable() {
    LiveList<ParticleSource>::Remove(this);
}

bool FluidRenderer::DrawsFor(const Camera& aCamera) const {
    // The renderer belongs to the camera it sits on; elsewhere it shows in every picture.
    const Camera* own = Object().Get<Camera>();
    return own == nullptr || own == &aCamera;
}

void FluidRenderer::AppendParticles(std::vector<Particle>& aOut) const {
    for (const auto& renderer : particleRenderers) {
        const FluidParticleRenderer* live = renderer.Get();
        const FluidEmitter* emitter = live ? live->Emitter() : nullptr;
        if (emitter == nullptr || !live->IsActiveAndEnabled()) {
            continue;
        }
        for (const FluidParticle& fluid : emitter->Particles()) {
            Particle particle;
            particle.position = fluid.position;
            particle.velocity = fluid.velocity;
            particle.color = particleColor;
            particle.size = PARTICLE_SIZE;
            particle.age = fluid.age;
            particle.lifetime = emitter->lifetime;
            aOut.push_back(particle);
        }
    }
}

std::size_t FluidRenderer::VisibleParticleCount() const {
    std::size_t count = 0;
    for (const auto& renderer : particleRenderers) {
        if (const FluidParticleRenderer* live = renderer.Get()) {
            if (const FluidEmitter* emitter = live->Emitter()) {
                count += emitter->Particles().size();
            }
        }
    }
    return count;
}

}  // namespace Platform
