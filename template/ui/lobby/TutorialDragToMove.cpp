/*
 * Animates a hand along a closed path with simple steering, one step per frame. Update pulls the
 * velocity toward the current target, moves the hand and, once near enough, takes the next way
 * point through PointAt. The target is a copied position, so a way point that moves is noticed
 * only when it is next chosen. Velocity carries over from target to target, which rounds the
 * corners.
 */
#include "template/ui/lobby/TutorialDragToMove.h"

#include <algorithm>

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Tovrik {

// For example, (15, -20, 3) with a maximum of 12 becomes (12, -20, 3).
glm::vec3 TutorialDragToMove::Truncate(const glm::vec3& aVector, float aMax) {
    return {std::min(aVector.x, aMax), std::min(aVector.y, aMax), std::min(aVector.z, aMax)};
}

// An index past the end or an empty reference yields the current target again, so an unset way
// point leaves the hand's goal unchanged. The index must not be negative; the callers pass 0 or a
// remainder.
glm::vec3 TutorialDragToMove::PointAt(int aIndex) const {
    const Platform::Transform* point = aIndex < static_cast<int>(wayPoints.size())
                                           ? wayPoints[static_cast<std::size_t>(aIndex)].Get()
                                           : nullptr;
    return point != nullptr ? point->LocalPosition() : _currentPoint;
}

void TutorialDragToMove::Awake() {
    UIElement::Awake();
    _index = 0;
    _currentPoint = PointAt(0);
}

void TutorialDragToMove::Update() {
    Platform::Transform* hand = handPivot.Get();
    // The check for an empty list also protects the modulo below from a zero divisor.
    if (hand == nullptr || wayPoints.empty()) {
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    const glm::vec3 position = hand->LocalPosition();
    const glm::vec3 toTarget = _currentPoint - position;
    // At the target itself there is no direction to head in.
    const glm::vec3 direction =
        glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : glm::vec3(0.0f);
    _desiredVelocity = direction * maxVelocity;
    // With the default values, a hand at rest and a target along +x, the desired velocity is 12
    // and the steering 12 / 2 = 6. A frame of 0.5 s then gives velocity 3 and a move of 1.5.
    _steering = Truncate(_desiredVelocity - _velocity, maxForce) / mass;
    _velocity = Truncate(_velocity + _steering * dt, maxSpeed);
    hand->LocalPosition(position + _velocity * dt);
    if (glm::distance(hand->LocalPosition(), _currentPoint) < arriveDistance) {
        _index = (_index + 1) % static_cast<int>(wayPoints.size());
        _currentPoint = PointAt(_index);
    }
}

void TutorialDragToMove::Describe(Platform::TypeBuilder<TutorialDragToMove>& aType) {
    aType.Name("TutorialDragToMove")
        .Inherit<UIElement>()
        .Field("handPivot", &TutorialDragToMove::handPivot)
        .Field("wayPoints", &TutorialDragToMove::wayPoints)
        .Field("maxVelocity", &TutorialDragToMove::maxVelocity)
        .Field("maxForce", &TutorialDragToMove::maxForce)
        .Field("maxSpeed", &TutorialDragToMove::maxSpeed)
        .Field("arriveDistance", &TutorialDragToMove::arriveDistance)
        .Field("mass", &TutorialDragToMove::mass);
}

}  // namespace Tovrik
