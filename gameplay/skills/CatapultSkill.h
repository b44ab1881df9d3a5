#pragma once

#include "gameplay/skills/ISkill.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Being pulled back and launched by a catapult. The launch comes with the catapults;
/// until then the skill takes its place on the ball (and in the choice) but is never usable.
class CatapultSkill final : public Platform::Cloneable<CatapultSkill>, public SkillState {
public:
    void SkillUpdate() override {}
    [[nodiscard]] bool IsActive() const override { return false; }
    [[nodiscard]] bool IsCanUse() const override { return false; }
    void StartSkill() override {}
    void StopSkill() override {}
    void FastStopSkill() override {}

    static void Describe(Platform::TypeBuilder<CatapultSkill>& aType);
};
