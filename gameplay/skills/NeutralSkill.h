#pragma once

#include "gameplay/skills/ISkill.h"

/// Plain rolling: always usable, never does anything, and while it is current and the
/// pointer is held it keeps asking for a better skill.
class NeutralSkill final : public SkillState {
public:
    void SkillUpdate() override { IsLookingForOtherSkill(true); }
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] bool IsCanUse() const override { return true; }
    void StartSkill() override {}
    void StopSkill() override {}
    void FastStopSkill() override {}
};
