#pragma once

#include <memory>

#include "gameplay/skills/ISkill.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The ball's skill holder: the skill now chosen and the calls forwarded to it.
class SkillActivator final : public Platform::Component {
public:
    SkillActivator();

    /// True between choosing a skill and the skill system's acknowledgement.
    bool isDirty = false;

    /// The current skill; kept alive by the activator (a neutral skill is its own object,
    /// a component skill is owned by the ball and shared without ownership).
    [[nodiscard]] ISkill& CurrentSkill() const { return *_currentSkill; }

    void SetSkill(std::shared_ptr<ISkill> aSkill);
    void RefreshSkill();
    void UpdateSkill();
    void StartSkill();
    void StopSkill();
    void FastStopSkill();
    [[nodiscard]] bool IsSkillActvie() const;
    [[nodiscard]] bool IsLookingForOtherSkill() const;

    static void Describe(Platform::TypeBuilder<SkillActivator>& aType);

private:
    std::shared_ptr<ISkill> _currentSkill;
};
