#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "gameplay/skills/PoleAnimator.h"

#include "platform/scene/Ref.h"

namespace Platform {
class Renderer;
class Transform;
}

/// The spikes of a skill: copies of the first child of a parent, each driven by its own
/// pole animator (a spike's children are its segments). Spikes drawn back into the ball
/// are not drawn at all: hidden inside it, they would only cost the renderer their
/// triangles (most of a frame's, the segments being smooth capsules).
class SpikeSet {
public:
    /// World rotation (Euler degrees) of a new spike, given the parent's child count with
    /// the new spike included.
    using RotationOf = std::function<glm::vec3(int aChildCount)>;

    SpikeSet() = default;
    /// Copies stand for a different ball: they build their own spikes.
    SpikeSet(const SpikeSet&) {}
    SpikeSet& operator=(const SpikeSet&) { return *this; }

    /// Copies the first child of `aParent` until it has `aCount` children, then makes one
    /// animator per child. A parent without children gets no spikes.
    void Build(Platform::Transform& aParent, int aCount, const RotationOf& aRotationOf);

    void Show(float aDistance, float aTimeToFinish, const glm::vec3& aDirection);
    void Hide(float aTimeToFinish);
    [[nodiscard]] const std::vector<std::unique_ptr<PoleAnimator>>& Animators() const {
        return _animators;
    }

    /// Whether the spikes' renderers are on (off while every pole rests at its origin).
    [[nodiscard]] bool Drawn() const { return _drawn; }

private:
    [[nodiscard]] bool AllRetracted() const;
    void Draw(bool aDrawn);

    std::vector<std::unique_ptr<PoleAnimator>> _animators;
    std::vector<Platform::Ref<Platform::Renderer>> _renderers;
    bool _drawn = true;
};
