#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

/// Moves the direct children ("poles") of a transform out along a direction, spread
/// evenly, and back to the parent's origin: the spikes and segments of the skills.
class PoleAnimator {
public:
    struct Pole {
        Platform::Tween tween;  // the running tween, or empty
        Platform::Ref<Platform::Transform> pole;
    };

    /// Invoked each time one pole's retract finishes.
    std::function<void()> OnHideComplete;

    /// One pole per direct child of `aPoleParent`, in child order.
    explicit PoleAnimator(Platform::Transform& aPoleParent);
    /// Running tweens stop where they stand (their callbacks point at this animator).
    ~PoleAnimator();
    PoleAnimator(const PoleAnimator&) = delete;
    PoleAnimator& operator=(const PoleAnimator&) = delete;

    /// Pole i of n moves to `aDirection` × (`aDistance` ÷ n × i): pole 0 stays at the origin.
    /// A running tween is completed first.
    void Show(float aDistance, float aTimeToFinish, const glm::vec3& aDirection);
    /// Every pole back to the origin; a running tween stops where it stands.
    void Hide(float aTimeToFinish);
    /// Forgets the tweens without stopping them, so the next `Show` does not cut them short.
    void Refresh();

    [[nodiscard]] const std::vector<Pole>& Poles() const { return _poles; }

private:
    std::vector<Pole> _poles;
};
