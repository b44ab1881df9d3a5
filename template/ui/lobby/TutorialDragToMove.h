#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "template/ui/UIElement.h"

namespace Tovrik {

/// A hand that steers round a loop of way points, every frame while its object is
/// active: desired velocity = direction to the target × `maxVelocity`; steering =
/// truncate(desired − velocity, `maxForce`) / `mass`; velocity = truncate(velocity +
/// steering × dt, `maxSpeed`); within `arriveDistance` of the target the next way point
/// (after the last, the first) becomes the target. Truncation caps each component from
/// above only. Positions are local ones.
class TutorialDragToMove : public UIElement {
public:
    Platform::Ref<Platform::Transform> handPivot;
    std::vector<Platform::Ref<Platform::Transform>> wayPoints;
    float maxVelocity = 12.0f;
    float maxForce = 12.0f;
    float maxSpeed = 12.0f;
    float arriveDistance = 50.0f;
    float mass = 2.0f;

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }

    /// Each component capped at `aMax` from above; lower ones, negative ones included,
    /// pass unchanged.
    [[nodiscard]] static glm::vec3 Truncate(const glm::vec3& aVector, float aMax);

    void Awake() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<TutorialDragToMove>& aType);

private:
    [[nodiscard]] glm::vec3 PointAt(int aIndex) const;

    int _index = 0;
    glm::vec3 _currentPoint{0.0f};
    glm::vec3 _desiredVelocity{0.0f};
    glm::vec3 _steering{0.0f};
    glm::vec3 _velocity{0.0f};
};

}  // namespace Tovrik
