#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// Lifts the ball. Each physics step, with d the ball's distance from the magnet: while
/// the pointer is held and 1.1 < d < `distance`, the ball is pulled vertically toward the
/// magnet's height; the first release after a pull (seen in the frame it happens), or the
/// ball coming within 1.1, turns
/// the magnet into a push for good: within `distance` the ball gets gravity and an upward
/// force. Once pushing it never pulls again.
class Magnet final : public Platform::Component {
public:
    static constexpr float CONTACT_DISTANCE = 1.1f;

    /// Radius of effect and strength of the force (authored).
    float distance = 0.0f;
    float power = 0.0f;

    [[nodiscard]] bool IsPushing() const { return _antiGravity; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<Magnet>& aType);

private:
    void FindBall();

    Platform::Ref<Platform::Transform> _mainBall;
    Platform::Ref<Platform::Rigidbody> _rBall;
    bool _antiGravity = false;
    bool _isActive = false;
};
