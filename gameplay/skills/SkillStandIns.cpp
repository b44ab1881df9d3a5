/*
 * Describes RopeSkill and RopePoint by name alone, without fields; RopeSkill.cpp also defines
 * RopeSkill::Describe, so a program can link only one of the two.
 */
#include "gameplay/skills/RopeSkill.h"
#include "platform/resources/TypeBuilder.h"

void RopeSkill::Describe(Platform::TypeBuilder<RopeSkill>& aType) {
    aType.Name("RopeSkill");
}
void RopePoint::Describe(Platform::TypeBuilder<RopePoint>& aType) {
    aType.Name("RopePoint");
}
