/*
 * Slides a row of child transforms out and back, holding one tween handle per child. Show and Hide
 * kill the tween found in a handle before storing a new one, while Refresh empties the handles so
 * that a running motion can finish on its own.
 */
#include "gameplay/skills/PoleAnimator.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

PoleAnimator::PoleAnimator(Platform::Transform& aPoleParent) {
    _poles.reserve(static_cast<std::size_t>(aPoleParent.ChildCount()));
    for (int i = 0; i < aPoleParent.ChildCount(); ++i) {
        _poles.push_back(
            {Platform::Tween(), Platform::Ref<Platform::Transform>(&aPoleParent.GetChild(i))});
    }
}

PoleAnimator::~PoleAnimator() {
    for (Pole& pole : _poles) {
        pole.tween.Kill(false);
    }
}

void PoleAnimator::Show(float aDistance, float aTimeToFinish, const glm::vec3& aDirection) {
    const float count = static_cast<float>(_poles.size());
    for (std::size_t i = 0; i < _poles.size(); ++i) {
        Pole& pole = _poles[i];
        pole.tween.Kill(true);
        Platform::Transform* target = pole.pole.Get();
        if (target == nullptr) {
            continue;
        }
        // Distance 2 over 4 poles gives 0, 0.5, 1 and 1.5, so the last pole stops one step short.
        // With no poles the division is never reached.
        const glm::vec3 end = aDirection * (aDistance / count * static_cast<float>(i));
        pole.tween = Platform::DoLocalPosition(*target, end, aTimeToFinish);
    }
}

void PoleAnimator::Hide(float aTimeToFinish) {
    for (Pole& pole : _poles) {
        pole.tween.Kill(false);
        Platform::Transform* target = pole.pole.Get();
        if (target == nullptr) {
            continue;
        }
        // The callback runs once per pole, so a listener interested in the whole row has to check
        // the other poles itself.
        pole.tween =
            Platform::DoLocalPosition(*target, glm::vec3(0.0f), aTimeToFinish).OnComplete([this] {
                if (OnHideComplete) {
                    OnHideComplete();
                }
            });
    }
}

void PoleAnimator::Refresh() {
    for (Pole& pole : _poles) {
        pole.tween = Platform::Tween();
    }
}
