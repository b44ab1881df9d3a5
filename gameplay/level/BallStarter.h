#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// The level's start area: the ball and the two cylinders that hold it, all authored
/// with gravity off; releasing switches gravity on for the three. Until then the level
/// holds still (no physics steps), so it starts the same however long it was shown.
class BallStarter final : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    Platform::Ref<Platform::Rigidbody> ball;
    Platform::Ref<Platform::Rigidbody> leftCylinder;
    Platform::Ref<Platform::Rigidbody> rightCylinder;

    /// Gravity on for the ball and both cylinders (missing ones are skipped).
    void Release();

    static void Describe(Platform::TypeBuilder<BallStarter>& aType);

private:
    bool _holding = false;
};
