#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A light at its object's transform. A directional light shines along the transform's
/// forward; a point light from its position out to `range`. Switched by `Enabled`.
class Light final : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    glm::vec4 color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only

    /// Most lights of each type the renderer applies at once; the rest are ignored.
    static constexpr int MAX_DIRECTIONAL = 2;
    static constexpr int MAX_POINT = 4;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

    static void Describe(TypeBuilder<Light>& aType);
};

/// A reflection probe, reduced to its switch: while any probe is live, shiny surfaces
/// pick up a soft sky-and-ground reflection.
class ReflectionProbe final : public Component {
public:
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    ~ReflectionProbe() override;

    static void Describe(TypeBuilder<ReflectionProbe>& aType);
};

/// A soft dark disc under its object (the ball's contact shadow): drawn on the ground
/// found straight below, or `fallbackDrop` below when nothing answers.
class BlobShadow final : public Component {
public:
    float radius = 0.6f;
    float opacity = 0.45f;
    /// Farthest the ground may be below the object before the shadow fades out.
    float maxDistance = 6.0f;
    float fallbackDrop = 0.5f;

    /// Finds the ground below a point of `aCaster`, whose own shapes do not count: the hit
    /// point and its normal. The runtime installs one (a ray cast); without it the shadow
    /// sits `fallbackDrop` below its object.
    struct GroundHit {
        glm::vec3 point;
        glm::vec3 normal;
    };
    using GroundProbe = bool (*)(const SceneObject& aCaster, const glm::vec3& aFrom,
                                 float aMaxDistance, GroundHit& aHit);
    static void SetGroundProbe(GroundProbe aProbe);
    [[nodiscard]] static GroundProbe GetGroundProbe();

    void OnEnable() override;
    void OnDisable() override;
    ~BlobShadow() override;

    static void Describe(TypeBuilder<BlobShadow>& aType);
};

}  // namespace Platform
