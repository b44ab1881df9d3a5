#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/ParticleSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// The sphere an emitter on the same object releases particles from. It has its own
/// switch: a disabled shape releases nothing even while the emitter is on.
class FluidEmitterSphereShape : public Component {
public:
    float radius = 0.25f;
    static void Describe(TypeBuilder<FluidEmitterSphereShape>& aType);
};

/// One fluid particle, in world space.
struct FluidParticle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
};

/// A particle-fluid emitter: while it (its component switch) and its sphere shape are
/// enabled it releases `emission` particles per second at random places inside the
/// sphere around its object, with `color`. Particles fall under gravity and live
/// `lifetime` seconds. Switching the shape off stops the release and lets the fluid
/// run out; switching the emitter off pauses its whole fluid where it is.
class FluidEmitter : public Component {
public:
    float emission = 200.0f;  // particles per second
    float lifetime = 3.0f;
    float startSpeed = 0.5f;
    int maxParticles = 2000;
    glm::vec4 color{1.0f, 0.55f, 0.1f, 1.0f};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    FluidEmitter() = default;

    [[nodiscard]] const std::vector<FluidParticle>& Particles() const { return _particles; }
    /// The sphere shape on the same object, or null.
    [[nodiscard]] FluidEmitterSphereShape* Shape() const;

    /// Advances on the physics clock so a run replays the same fluid.
    void FixedUpdate() override;
    void OnDisable() override { _emitDebt = 0.0f; }
    static void Describe(TypeBuilder<FluidEmitter>& aType);

private:
    std::vector<FluidParticle> _particles;
    float _emitDebt = 0.0f;  // fraction of a particle carried to the next step
};

/// The emitter's particle renderer: what a fluid renderer lists to draw.
class FluidParticleRenderer : public Component {
public:
    /// The emitter on the same object, or null.
    [[nodiscard]] FluidEmitter* Emitter() const;
    static void Describe(TypeBuilder<FluidParticleRenderer>& aType);
};

/// On the camera: draws the fluid of the listed particle renderers in `particleColor`,
/// as soft camera-facing particles, in that camera's picture while enabled.
class FluidRenderer : public Component, public ParticleSource {
public:
    /// Size of one drawn fluid particle, in world units.
    static constexpr float PARTICLE_SIZE = 0.12f;

    std::vector<Ref<FluidParticleRenderer>> particleRenderers;
    glm::vec4 particleColor{1.0f, 0.55f, 0.1f, 1.0f};

    FluidRenderer() = default;
    ~FluidRenderer() override;

    /// Particles of every listed renderer whose emitter is still there.
    [[nodiscard]] std::size_t VisibleParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool DrawsFor(const Camera& aCamera) const override;
    void AppendParticles(std::vector<Particle>& aOut) const override;
    static void Describe(TypeBuilder<FluidRenderer>& aType);
};

}  // namespace Platform
