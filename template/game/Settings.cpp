#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"

void DescribeEnum(Platform::EnumNames<SkillType>& aNames) {
    aNames.Type("SkillType")
        .Value("Neutral", SkillType::Neutral)
        .Value("Rope", SkillType::Rope)
        .Value("Demolish", SkillType::Demolish)
        .Value("Clamber", SkillType::Clamber)
        .Value("Catapult", SkillType::Catapult);
}

void SkillInfo::Describe(Platform::TypeBuilder<SkillInfo>& aType) {
    aType.Name("SkillInfo")
        .Field("skillType", &SkillInfo::skillType)
        .Field("priority", &SkillInfo::priority)
        .Field("openSinceLevel", &SkillInfo::openSinceLevel);
}

const SkillInfo* MainSettings::GetSkillInfo(SkillType aType) const {
    for (const SkillInfo& info : _skills) {
        if (info.skillType == aType) {
            return &info;
        }
    }
    return nullptr;
}

void MainSettings::Describe(Platform::TypeBuilder<MainSettings>& aType) {
    aType.Name("MainSettings")
        .Field("isHideUI", &MainSettings::isHideUI)
        .Field("_skills", &MainSettings::_skills)
        .Field("materialSettings", &MainSettings::materialSettings)
        .Field("materialSettingsList", &MainSettings::materialSettingsList);
}

void MaterialSettings::Describe(Platform::TypeBuilder<MaterialSettings>& aType) {
    aType.Name("MaterialSettings")
        .Field("isUseReflectionProbe", &MaterialSettings::isUseReflectionProbe)
        .Colour("fluidColor", &MaterialSettings::fluidColor)
        .Field("gemSpriteName", &MaterialSettings::gemSpriteName);
}

void GameSettings::Describe(Platform::TypeBuilder<GameSettings>& aType) {
    aType.Name("GameSettings").Field("mainSettings", &GameSettings::mainSettings);
}
