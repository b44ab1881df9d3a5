/*
 * Checks the main settings on two levels: the skill lookup on a small list built by hand, and the
 * authored asset as it loads from the resources. The lookup returns the first match, so it would
 * hide a doubled skill; the asset test therefore counts the entries itself. It then goes through
 * each palette in the list and requires its sprite name and its materials.
 */
#include <gtest/gtest.h>

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "support/TestWorld.h"
#include "template/game/GameTypes.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"

namespace {

class SettingsTest : public TestSupport::WorldTest {
protected:
    // The game's data types go into the shared registry before a test body loads the asset.
    void SetUp() override { RegisterGameDataTypes(Platform::ComponentRegistry::Instance()); }
};

// The list lives in a local object, so this test needs neither the world nor the registered types.
TEST(SkillLookup, FirstEntryOfATypeWinsAndAMissingTypeGivesNull) {
    MainSettings settings;
    // The two Rope entries differ in priority, 5 and 9, so the result shows which one was picked.
    // Catapult is left out to get the null result.
    settings._skills = {
        {SkillType::Rope, 5, 0}, {SkillType::Clamber, 1, 2}, {SkillType::Rope, 9, 4}};
    ASSERT_NE(settings.GetSkillInfo(SkillType::Rope), nullptr);
    EXPECT_EQ(settings.GetSkillInfo(SkillType::Rope)->priority, 5);
    EXPECT_EQ(settings.GetSkillInfo(SkillType::Clamber)->openSinceLevel, 2);
    EXPECT_EQ(settings.GetSkillInfo(SkillType::Catapult), nullptr);
}

TEST_F(SettingsTest, AuthoredMainSettingsHaveEverySkillOnceAndThreePalettes) {
    auto* settings = Platform::Resources::Load<MainSettings>("Data/MainSettings");
    ASSERT_NE(settings, nullptr);
    for (SkillType type : {SkillType::Neutral, SkillType::Rope, SkillType::Demolish,
                           SkillType::Clamber, SkillType::Catapult}) {
        int count = 0;
        for (const SkillInfo& info : settings->_skills) {
            // The comparison adds 1 for a match and 0 otherwise.
            count += info.skillType == type;
        }
        EXPECT_EQ(count, 1) << static_cast<int>(type);
    }
    ASSERT_GE(settings->materialSettingsList.size(), 3u);
    for (MaterialSettings* palette : settings->materialSettingsList) {
        ASSERT_NE(palette, nullptr);
        EXPECT_FALSE(palette->gemSpriteName.empty()) << palette->ResourceName();
        // The slots are listed by hand, so a material added to the palette type is checked only
        // once it is added here as well.
        const Platform::MaterialPtr materials[] = {palette->tube,
                                                   palette->halfTube,
                                                   palette->rails,
                                                   palette->railGear,
                                                   palette->ropeGear,
                                                   palette->ropeCenter,
                                                   palette->back,
                                                   palette->enemy,
                                                   palette->grill,
                                                   palette->crystals,
                                                   palette->crystalParticles,
                                                   palette->glass,
                                                   palette->mainBall,
                                                   palette->mainBallSkills,
                                                   palette->ballParticles,
                                                   palette->starterRing,
                                                   palette->starterPlate,
                                                   palette->capsule};
        for (const auto& material : materials) {
            // The loop goes on after a failure, so one run can report several empty slots with the
            // palettes they belong to.
            EXPECT_NE(material, nullptr) << palette->ResourceName();
        }
        EXPECT_EQ(palette->glass->kind, Platform::ShaderKind::Transparent);
    }
    // The palette in use at the start must be the very object at the head of the list, not a copy
    // of it.
    EXPECT_EQ(settings->materialSettings, settings->materialSettingsList[0]);
}

}  // namespace
