#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Renderer;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The ball's slight squash on a hard landing, in the picture only: a contact whose impulse
/// passes `minImpulse` flattens the drawn ball along the contact normal and widens it across
/// (keeping its volume), by up to `depth` of its size at `fullImpulse`; within `duration`
/// seconds it springs back through a small stretch to its round shape. The renderers on the
/// object and below `parts` (the face, which must follow the surface) are deformed about
/// the object's centre; the collider and the transforms never change.
class LandingSquash final : public Platform::Component {
public:
    float minImpulse = 3.0f;
    float fullImpulse = 10.0f;
    float depth = 0.16f;
    float duration = 0.3f;
    std::vector<Platform::Ref<Platform::SceneObject>> parts;

    LandingSquash() = default;

    /// How much the picture is flattened now along `Normal()`: 0 round, positive
    /// flattened, negative stretched.
    [[nodiscard]] float Flattening() const;
    [[nodiscard]] const glm::vec3& Normal() const { return _normal; }

    void Start() override;
    void OnCollisionEnter(const Platform::Collision& aCollision) override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<LandingSquash>& aType);

private:
    void Apply(float aFlattening);

    std::vector<Platform::Ref<Platform::Renderer>> _renderers;
    glm::vec3 _normal{0.0f, 1.0f, 0.0f};
    float _amount = 0.0f;  // deepest flattening of the current squash
    float _age = -1.0f;    // seconds since the landing; negative when round
};
