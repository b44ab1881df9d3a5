#pragma once

#include <vector>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
template <class E>
class EnumNames;
}  // namespace Platform

class MaterialSettings;

/// The ball's skills.
enum class SkillType { Neutral = 0, Rope = 1, Demolish = 2, Clamber = 3, Catapult = 4 };
void DescribeEnum(Platform::EnumNames<SkillType>& aNames);

/// One skill's place in the choice: lower priority wins; offered from a level on.
struct SkillInfo {
    SkillType skillType = SkillType::Neutral;
    int priority = 0;
    /// The skill is offered only in levels whose number is at least this (not Neutral).
    int openSinceLevel = 0;

    static void Describe(Platform::TypeBuilder<SkillInfo>& aType);
};

/// The game's main settings asset ("Data/MainSettings").
class MainSettings : public Platform::SettingsAsset {
public:
    /// When set, the lobby and in-game screens are never shown.
    bool isHideUI = false;
    std::vector<SkillInfo> _skills;
    /// The palette in use; the lobby picks it from the list before each level.
    MaterialSettings* materialSettings = nullptr;
    /// The palettes to cycle through; at least one.
    std::vector<MaterialSettings*> materialSettingsList;

    /// The first entry for the type, or null.
    [[nodiscard]] const SkillInfo* GetSkillInfo(SkillType aType) const;

    static void Describe(Platform::TypeBuilder<MainSettings>& aType);
};
