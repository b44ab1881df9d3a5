#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.1f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// Emits camera-facing particles from its object's position and simulates them on the
/// CPU each frame with the game clock and the platform's random source.
class ParticleSystem final : public Component {
public:
    /// `count` particles at once when the playback time reaches `time` (each cycle).
    struct Burst {
        float time = 0.0f;
        int count = 10;
        static void Describe(TypeBuilder<Burst>& aType);
    };

    float duration = 1.0f;  // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10.0f;  // particles per second while playing
    std::vector<Burst> bursts;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    glm::vec4 startColor{1.0f};
    /// Radius of the sphere particles start in; they fly outward from its centre.
    float shapeRadius = 0.1f;
    float gravityModifier = 0.0f;  // × 9.81 downward
    int maxParticles = 1000;
    /// Particles fade out and shrink over the last FADE_PART of their life.
    bool fadeOut = true;
    static constexpr float FADE_PART = 0.35f;
    /// Drawn with this material's kind and colour (tinting each particle's colour);
    /// additive when none is set.
    MaterialPtr material;

    [[nodiscard]] glm::vec4 StartColor() const { return startColor; }
    void StartColor(const glm::vec4& aColor) { startColor = aColor; }

    /// Starts (or restarts after `Stop`) emitting from the beginning of a cycle.
    void Play();
    /// Stops emitting; live particles play out unless `aClear`.
    void Stop(bool aClear = false);
    void Clear() { _particles.clear(); }
    /// Emits `aCount` particles now, playing or not.
    void Emit(int aCount);
    /// Emitting, or particles still alive after a stop.
    [[nodiscard]] bool IsPlaying() const { return _emitting || (_playing && !_particles.empty()); }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] std::span<const Particle> Particles() const { return _particles; }
    /// Playback time within the current cycle.
    [[nodiscard]] float PlaybackTime() const { return _time; }

    /// Advances by `aSeconds` (the frame update does this with the frame time).
    void Simulate(float aSeconds);

    ParticleSystem() = default;
    ~ParticleSystem() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<ParticleSystem>& aType);

private:
    void EmitOne();
    void EmitDue(float aFrom, float aTo);

    // Runtime state, never copied.
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emissionDebt = 0.0f;
};

}  // namespace Platform
