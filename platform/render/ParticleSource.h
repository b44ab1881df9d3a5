#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"

namespace Platform {

class Camera;

/// Particles the renderer draws besides its particle systems' (a particle fluid): camera
/// facing and alpha blended. A source puts itself in `LiveList<ParticleSource>` while it
/// is live.
class ParticleSource {
public:
    virtual ~ParticleSource() = default;
    /// Whether the source shows in the picture of `aCamera`.
    [[nodiscard]] virtual bool DrawsFor(const Camera& aCamera) const = 0;
    /// Appends this frame's particles, in world space.
    virtual void AppendParticles(std::vector<Particle>& aOut) const = 0;
};

}  // namespace Platform
