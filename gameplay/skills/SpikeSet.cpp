/*
 * Fills a parent with copies of its first spike, animates them together and switches their
 * renderers as one. Until Build has run, Show and Hide have no spikes to move. Show turns the
 * renderers on, and each finished retract checks all poles, so the last one home turns them off.
 */
#include "gameplay/skills/SpikeSet.h"

#include "platform/base/Diagnostics.h"
#include "platform/render/Renderer.h"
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
        // The count already includes the new copy, so the first copy is given 2 and the template
        // keeps its own rotation.
        spike.Transform().EulerAngles(aRotationOf(aParent.ChildCount()));
    }
    _renderers.clear();
    // Gathered after the copying, so that the copies' renderers are switched too.
    for (Platform::Renderer* renderer : aParent.Object().GetAllInChildren<Platform::Renderer>(true)) {
        _renderers.emplace_back(renderer);
    }
    _drawn = true;
    for (int i = 0; i < aParent.ChildCount(); ++i) {
        auto& animator = _animators.emplace_back(std::make_unique<PoleAnimator>(aParent.GetChild(i)));
        // The callback holds this set's address, so the set must stay where it is after Build.
        animator->OnHideComplete = [this] {
            if (AllRetracted()) {
                Draw(false);
            }
        };
    }
    // Spikes whose poles already rest at the origin start out undrawn.
    Draw(!AllRetracted());
}

void SpikeSet::Show(float aDistance, float aTimeToFinish, const glm::vec3& aDirection) {
    for (const auto& animator : _animators) {
        animator->Show(aDistance, aTimeToFinish, aDirection);
    }
    Draw(true);  // after the shows: completing a running retract may have turned them off
}

void SpikeSet::Hide(float aTimeToFinish) {
    for (const auto& animator : _animators) {
        animator->Hide(aTimeToFinish);
    }
}

bool SpikeSet::AllRetracted() const {
    for (const auto& animator : _animators) {
        for (const PoleAnimator::Pole& pole : animator->Poles()) {
            const Platform::Transform* transform = pole.pole.Get();
            // The comparison is exact: a pole left at 0.001 keeps every spike drawn. A pole that
            // no longer exists does not count.
            if (transform != nullptr && transform->LocalPosition() != glm::vec3(0.0f)) {
                return false;
            }
        }
    }
    return true;
}

void SpikeSet::Draw(bool aDrawn) {
    _drawn = aDrawn;
    for (const auto& renderer : _renderers) {
        if (Platform::Renderer* live = renderer.Get()) {
            live->Enabled(aDrawn);
        }
    }
}
