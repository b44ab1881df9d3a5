/*
 * Runs a particle emitter on the CPU: playback time advances through cycles, bursts and a steady
 * rate create particles, and each one ages until its lifetime ends. Update feeds the frame time to
 * Simulate, which moves the old particles before emitting new ones. Play, Stop and Emit only
 * change the state that Simulate carries on from.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/random/Random.h"
#include "platform/render/LiveList.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {
constexpr float GRAVITY = 9.81f;
}  // namespace

ParticleSystem::~ParticleSystem() {
    LiveList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnEnable() {
    LiveList<ParticleSystem>::Add(this);
}

void ParticleSystem::OnDisable() {
    LiveList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    // A second Play while emitting must not restart the cycle or repeat its opening bursts.
    if (_emitting) {
        return;
    }
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emissionDebt = 0.0f;
    EmitDue(-1.0f, 0.0f);  // bursts at time 0 go off at once
}

void ParticleSystem::Stop(bool aClear) {
    // `_playing` stays set so the remaining particles still count as playing until Simulate finds
    // none left.
    _emitting = false;
    if (aClear) {
        _particles.clear();
    }
}

void ParticleSystem::Emit(int aCount) {
    _playing = true;
    for (int i = 0; i < aCount; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    // At the cap new particles are dropped, not queued.
    if (static_cast<int>(_particles.size()) >= maxParticles) {
        return;
    }
    // Only drawn: from the effects stream, so the game's numbers do not depend on it.
    RandomStream& random = Random::Effects();
    const glm::vec3 direction = random.OnUnitSphere();
    Particle particle;
    particle.position = Transform().Position() + direction * (shapeRadius * random.Value());
    particle.velocity = direction * startSpeed;
    particle.color = startColor;
    particle.size = startSize;
    // Keeps the lifetime above zero for a zero or negative setting.
    particle.lifetime = std::max(startLifetime, 1e-3f);
    _particles.push_back(particle);
}

void ParticleSystem::EmitDue(float aFrom, float aTo) {
    for (const Burst& burst : bursts) {
        // The start is exclusive and the end inclusive, so adjoining steps never fire a burst
        // twice. Passing -1 to 0 is what catches bursts at time 0.
        if (burst.time > aFrom && burst.time <= aTo) {
            for (int i = 0; i < burst.count; ++i) {
                EmitOne();
            }
        }
    }
}

void ParticleSystem::Simulate(float aSeconds) {
    if (aSeconds <= 0.0f) {
        return;
    }
    // Age and move the live particles first, so new ones start fresh this frame.
    const glm::vec3 gravity(0.0f, -GRAVITY * gravityModifier, 0.0f);
    for (Particle& particle : _particles) {
        particle.age += aSeconds;
        particle.velocity += gravity * aSeconds;
        particle.position += particle.velocity * aSeconds;
    }
    std::erase_if(_particles,
                  [](const Particle& aParticle) { return aParticle.age >= aParticle.lifetime; });

    if (_emitting) {
        const float cycle = std::max(duration, 1e-3f);
        float remaining = aSeconds;
        while (remaining > 0.0f && _emitting) {
            // Steps end at the cycle boundary. With a cycle of 1 s, a time of 0.9 and a 0.25 s
            // frame, the steps are 0.1 and, when looping, 0.15.
            const float step = std::min(remaining, cycle - _time);
            EmitDue(_time, _time + step);
            _emissionDebt += emissionRate * step;
            // Fractions carry over between frames: at 10 per second and 0.016 s frames the debt
            // grows by 0.16, so the seventh frame emits one and keeps about 0.12.
            while (_emissionDebt >= 1.0f) {
                EmitOne();
                _emissionDebt -= 1.0f;
            }
            _time += step;
            remaining -= step;
            if (_time >= cycle) {
                if (looping) {
                    _time = 0.0f;
                    EmitDue(-1.0f, 0.0f);
                } else {
                    _time = cycle;
                    _emitting = false;
                }
            }
        }
    }
    if (!_emitting && _particles.empty()) {
        _playing = false;
    }
}

}  // namespace Platform
