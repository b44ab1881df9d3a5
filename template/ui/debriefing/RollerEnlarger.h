#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "template/ui/UIElement.h"

namespace Korvel::Tasks {
class KorTaskManager;
}
namespace Platform {
class Label;
}

namespace Tovrik {

/// The reward needle of the debriefing: a needle swinging over a scale of multiplier
/// sectors. Its angle at time t (0..1) is the shortest-way interpolation from
/// `lowerAngle` to `upperAngle` by `curve`(t), normalised to (−180, 180]; the needle
/// (`pivot`) turns about z by that angle. `Animate(true)` sweeps it forward to t = 1 and
/// back to 0 at `animationSpeed` per second, again and again, until `Animate(false)`.
/// `GetFactor()` reads the `coef` of the sector under the needle: the angle measured from
/// `lowerAngle` falls into the first sector, walked in order, whose span holds it; 1 when
/// there are no sectors or none holds it.
class RollerEnlarger : public UIElement {
public:
    /// One sector of the scale: its width in degrees and its multiplier.
    struct FactorItem {
        float length = 0.0f;
        float coef = 0.0f;
        static void Describe(Platform::TypeBuilder<FactorItem>& aType);
    };

    float lowerAngle = -40.0f;
    float upperAngle = 40.0f;
    Platform::Ref<Platform::Transform> pivot;
    Platform::AnimationCurve curve;
    /// Time units (the whole sweep is 1) per second.
    float animationSpeed = 4.0f;
    Platform::Ref<Platform::Label> lblValue;
    std::vector<FactorItem> factors;

    [[nodiscard]] bool IsAnimate() const { return _isAnimate; }
    [[nodiscard]] float AnimationTime() const { return _animationTime; }
    /// The needle's angle (degrees) at sweep time `aTime`.
    [[nodiscard]] float AngleAt(float aTime) const;

    void Animate(bool aValue);
    /// The needle to the middle of its sweep (time 0.5).
    void Reset();
    [[nodiscard]] float GetFactor() const;
    void SetValue(const std::string& aValue);

    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<RollerEnlarger>& aType);

private:
    void PlaceNeedle();
    /// One frame of the sweep toward `aEnd` (0 or 1); true once it is there.
    bool Sweep(float aEnd);

    bool _isAnimate = false;
    float _animationTime = 0.0f;
    std::shared_ptr<Korvel::Tasks::KorTaskManager> _tm;
};

}  // namespace Tovrik
