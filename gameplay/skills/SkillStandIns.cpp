#include "gameplay/skills/CatapultSkill.h"
#include "platform/resources/TypeBuilder.h"

void CatapultSkill::Describe(Platform::TypeBuilder<CatapultSkill>& aType) {
    aType.Name("CatapultSkill");
}
