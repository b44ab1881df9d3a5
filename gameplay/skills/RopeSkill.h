#pragma once

#include "gameplay/skills/ISkill.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

class RopePoint;

/// Swinging on a rope point. The swing itself comes with the rope points; until then the
/// skill takes its place on the ball (and in the choice) but is never usable.
class RopeSkill final : public Platform::Cloneable<RopeSkill>, public SkillState {
public:
    /// The rope point the ball hangs on, or null.
    Platform::Ref<RopePoint> connectedRopePoint;

    void SkillUpdate() override {}
    [[nodiscard]] bool IsActive() const override { return false; }
    [[nodiscard]] bool IsCanUse() const override { return false; }
    void StartSkill() override {}
    void StopSkill() override {}
    void FastStopSkill() override {}

    static void Describe(Platform::TypeBuilder<RopeSkill>& aType);
};

/// A point the ball can hang from; its behaviour comes with the rope skill.
class RopePoint : public Platform::Cloneable<RopePoint> {
public:
    static void Describe(Platform::TypeBuilder<RopePoint>& aType);
};
