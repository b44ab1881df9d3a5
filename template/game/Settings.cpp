/*
 * Gives the settings types and the skill enum the string names by which the platform's type
 * builder knows them, and finds the entry of a given skill type. The descriptions nest: game
 * settings name the main settings, which in turn name the skill entries and the material settings.
 * Apart from that one lookup, the code here only registers names.
 */
#include "platform/render/RenderTypes.h"
#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"

// Pairs each enumerator with its text name; a new skill type needs its own line here to have one.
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

// Walks the list in order, so of two entries with the same type the first wins. The pointer leads
// into `_skills` itself and holds only while that list is left unchanged. A type without an entry
// gives null, which the caller must test.
const SkillInfo* MainSettings::GetSkillInfo(SkillType aType) const {
    for (const SkillInfo& info : _skills) {
        if (info.skillType == aType) {
            return &info;
        }
    }
    return nullptr;
}

void MainSettings::Describe(Platform::TypeBuilder<MainSettings>& aType) {
    // The key `_skills` keeps the member's underscore, so data has to spell it the same way.
    aType.Name("MainSettings")
        .Field("isHideUI", &MainSettings::isHideUI)
        .Field("_skills", &MainSettings::_skills)
        .Field("materialSettings", &MainSettings::materialSettings)
        .Field("materialSettingsList", &MainSettings::materialSettingsList);
}

// `fluidColor` is registered with `Colour` instead of `Field`, which marks the four-part vector as
// a colour.
void MaterialSettings::Describe(Platform::TypeBuilder<MaterialSettings>& aType) {
    aType.Name("MaterialSettings")
        .Field("tube", &MaterialSettings::tube)
        .Field("halfTube", &MaterialSettings::halfTube)
        .Field("rails", &MaterialSettings::rails)
        .Field("railGear", &MaterialSettings::railGear)
        .Field("ropeGear", &MaterialSettings::ropeGear)
        .Field("ropeCenter", &MaterialSettings::ropeCenter)
        .Field("back", &MaterialSettings::back)
        .Field("enemy", &MaterialSettings::enemy)
        .Field("grill", &MaterialSettings::grill)
        .Field("crystals", &MaterialSettings::crystals)
        .Field("crystalParticles", &MaterialSettings::crystalParticles)
        .Field("glass", &MaterialSettings::glass)
        .Field("mainBall", &MaterialSettings::mainBall)
        .Field("mainBallSkills", &MaterialSettings::mainBallSkills)
        .Field("ballParticles", &MaterialSettings::ballParticles)
        .Field("starterRing", &MaterialSettings::starterRing)
        .Field("starterPlate", &MaterialSettings::starterPlate)
        .Field("capsule", &MaterialSettings::capsule)
        .Field("isUseReflectionProbe", &MaterialSettings::isUseReflectionProbe)
        .Colour("fluidColor", &MaterialSettings::fluidColor)
        .Field("gemSpriteName", &MaterialSettings::gemSpriteName);
}

void GameSettings::Describe(Platform::TypeBuilder<GameSettings>& aType) {
    aType.Name("GameSettings").Field("mainSettings", &GameSettings::mainSettings);
}
