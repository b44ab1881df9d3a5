#include "gameplay/skills/SpikeSet.h"

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

void SpikeSet::Build(Platform::Transform& aParent, int aCount, const RotationOf& aRotationOf) {
    _animators.clear();
    if (aParent.ChildCount() == 0) {
        Platform::Diagnostics::Warning("'" + aParent.Object().Name() +
                                       "' has no template spike; the skill shows no spikes");
        return;
    }
    const Platform::SceneObject& spikeTemplate = aParent.GetChild(0).Object();
    while (aParent.ChildCount() < aCount) {
        Platform::SceneObject& spike = Platform::World::Instantiate(spikeTemplate, &aParent);
        spike.Transform().EulerAngles(aRotationOf(aParent.ChildCount()));
    }
    for (int i = 0; i < aParent.ChildCount(); ++i) {
        _animators.push_back(std::make_unique<PoleAnimator>(aParent.GetChild(i)));
    }
}

void SpikeSet::Show(float aDistance, float aTimeToFinish, const glm::vec3& aDirection) {
    for (const auto& animator : _animators) {
        animator->Show(aDistance, aTimeToFinish, aDirection);
    }
}

void SpikeSet::Hide(float aTimeToFinish) {
    for (const auto& animator : _animators) {
        animator->Hide(aTimeToFinish);
    }
}
