#pragma once

#include <memory>
#include <vector>

#include "gameplay/skills/ISkill.h"
#include "gameplay/skills/SpikeSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Korvel::Core {
class DelayedCall;
}
namespace Platform {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// A spiked shell that breaks glass: offered near glass, it becomes active `delay`
/// seconds after it starts and demolishes every pane it touches while the pointer is held
/// (and at most `_cooldown` seconds after the last touch).
class DemolishSkill final : public Platform::Component, public SkillState {
public:
    /// Parent of the shell's spikes; its first child is the template spike.
    Platform::Ref<Platform::Transform> root;
    /// Seconds from the start to the shell becoming active.
    float delay = 0.25f;

    DemolishSkill() = default;
    ~DemolishSkill() override;

    void SkillUpdate() override;
    [[nodiscard]] bool IsActive() const override { return _isSkill; }
    [[nodiscard]] bool IsCanUse() const override { return _isNearObstacle; }
    void StartSkill() override;
    void StopSkill() override;
    void FastStopSkill() override;

    void Awake() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<DemolishSkill>& aType);

private:
    static constexpr int SPIKE_COUNT = 32;

    void CancelActivation();

    SpikeSet _poleAnimators;
    bool _isNearObstacle = false;
    std::vector<Platform::Collider*> _touching;  // the glass in reach, reused frame to frame
    bool _isSkill = false;
    float _timer = 0.0f;
    float _cooldown = 1.0f;
    std::shared_ptr<Korvel::Core::DelayedCall> _delayedCall;
};
