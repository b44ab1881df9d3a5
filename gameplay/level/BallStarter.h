#pragma once

#include <optional>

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
/// Once released, a ball that falls `FALL_MARGIN` below the level's floor (its lowest
/// solid, measured at the release) has nothing left to land on: the level has failed,
/// is reported so and loads again behind the cover, as after the grill.
class BallStarter final : public Platform::Component {
public:
    static constexpr float FALL_MARGIN = 5.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Platform::Ref<Platform::Rigidbody> ball;
    Platform::Ref<Platform::Rigidbody> leftCylinder;
    Platform::Ref<Platform::Rigidbody> rightCylinder;

    /// Gravity on for the ball and both cylinders (missing ones are skipped).
    void Release();
    /// Below this the released ball has fallen off; nothing before the release.
    [[nodiscard]] std::optional<float> FallHeight() const { return _fallHeight; }

    static void Describe(Platform::TypeBuilder<BallStarter>& aType);

private:
    bool _holding = false;
    std::optional<float> _fallHeight;
    bool _fallen = false;
};
