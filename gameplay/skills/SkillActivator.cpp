/*
 * Forwards the skill calls to one current skill, which is never null: it starts as a neutral
 * skill, and SetSkill ignores a null replacement. That is why the forwarding methods dereference
 * it without a check.
 */
#include "gameplay/skills/SkillActivator.h"

#include "gameplay/skills/NeutralSkill.h"
#include "platform/resources/TypeBuilder.h"

SkillActivator::SkillActivator() : _currentSkill(std::make_shared<NeutralSkill>()) {}

void SkillActivator::SetSkill(std::shared_ptr<ISkill> aSkill) {
    // Clears the flag on the outgoing skill, before the pointer is replaced.
    RefreshSkill();
    if (aSkill) {
        _currentSkill = std::move(aSkill);
    }
    // Set even when a null argument left the current skill in place.
    isDirty = true;
}

void SkillActivator::RefreshSkill() {
    _currentSkill->IsNeedRefresh(false);
}
void SkillActivator::UpdateSkill() {
    _currentSkill->SkillUpdate();
}
void SkillActivator::StartSkill() {
    _currentSkill->StartSkill();
}
void SkillActivator::StopSkill() {
    _currentSkill->StopSkill();
}
void SkillActivator::FastStopSkill() {
    _currentSkill->FastStopSkill();
}
bool SkillActivator::IsSkillActvie() const {
    return _currentSkill->IsActive();
}
bool SkillActivator::IsLookingForOtherSkill() const {
    return _currentSkill->IsLookingForOtherSkill();
}

void SkillActivator::Describe(Platform::TypeBuilder<SkillActivator>& aType) {
    aType.Name("SkillActivator");
}
