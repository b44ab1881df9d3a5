#pragma once

#include "platform/geometry/VertexShadows.h"

namespace Platform {

class Renderer;

/// Shadows of the static scenery on itself (a track piece above another darkens the one
/// below, the rails shade the floor beside them), baked once into the vertex colours of the
/// static meshes instead of drawn each frame. Before a frame is drawn, each renderer that
/// became live since is looked at once: a static one (a mesh renderer with no body,
/// animator or breakable on its object or above, whose mesh is fine enough to show a
/// shadow) gets a copy of its mesh lit by rays toward the strongest directional light
/// against the static colliders (what moves or breaks casts no baked shadow). A baked
/// renderer that moves (or is drawn moved) gets its own mesh back. Nothing is baked without
/// GL, so runs that draw nothing pay nothing.
class StaticShadows {
public:
    /// Longest triangle edge (world units) of a mesh that is baked.
    static constexpr float COARSEST_EDGE = 4.0f;

    /// How the rays are cast; `towardLight` comes from the light.
    [[nodiscard]] static VertexShadowSettings Settings();

    /// The `Render` stage calls it before the frame is drawn: with GL, bakes the new
    /// renderers, then gives the baked ones that moved their own meshes back.
    static void Update();
    /// Bakes the renderers not looked at yet, with GL or without; nothing while there is
    /// no directional light.
    static void BakeNew();
    /// Gives each baked renderer that moved since its bake its own mesh back.
    static void DropMoved();
    /// Whether a renderer takes baked shadows.
    [[nodiscard]] static bool IsStatic(const Renderer& aRenderer);
    /// Whether a static collider blocks the segment (bodies and triggers let it through).
    [[nodiscard]] static bool StaticBlocked(const glm::vec3& aFrom, const glm::vec3& aDirection,
                                            float aDistance);
};

}  // namespace Platform
