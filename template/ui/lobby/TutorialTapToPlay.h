#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "template/ui/UIElement.h"

namespace Korvel::Tasks {
class KorTaskManager;
}
namespace Platform {
class Sprite;
}

namespace Tovrik {

/// A hand that taps, with a wave ring: a cycled task list (tap, release and wave, then a
/// 0.5 s pause) started before the first frame. The tap turns the hand from `fromRotation`
/// to `toRotation` by `rotationCurve`(t / `rotationDuration`) (unclamped); the release
/// turns it back by the same curve while the ring grows from `fromScale` toward `toScale`
/// and fades (alpha 1 − v). Each step lasts `rotationDuration`.
class TutorialTapToPlay : public UIElement {
public:
    static constexpr float PAUSE = 0.5f;

    Platform::Ref<Platform::Transform> handPivot;
    /// Authored; no default of its own.
    float rotationDuration = 0.0f;
    glm::vec3 fromRotation{0.0f};
    glm::vec3 toRotation{0.0f};
    Platform::AnimationCurve rotationCurve;
    Platform::Ref<Platform::Sprite> handWave;
    glm::vec3 fromScale{1.0f};
    glm::vec3 toScale{1.0f};

    void Start() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<TutorialTapToPlay>& aType);

private:
    bool Tap();
    bool ReleaseAndWave();
    /// Time of the running step advanced; the curve's value for it, and whether the step
    /// is over (its time then starts again from 0).
    [[nodiscard]] float Advance(bool& aDone);
    void TurnHand(const glm::vec3& aFrom, const glm::vec3& aTo, float aValue);

    float _time = 0.0f;
    std::shared_ptr<Korvel::Tasks::KorTaskManager> _tasks;
};

}  // namespace Tovrik
