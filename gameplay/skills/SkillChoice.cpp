/*
 * Picks the skill for a press from the level number, the unlock settings and what each skill says
 * about its surroundings. Choose gathers the unlocked skills, adds a neutral one, drops those that
 * cannot be used now and sorts the rest by priority. The first one left goes to the ball's
 * activator. The level comes from the scene name, or from the saved data when the name has no
 * number.
 */
#include "gameplay/skills/SkillChoice.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logger/A.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/NeutralSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/skills/SkillChoiceState.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"

namespace {
constexpr std::size_t LEVEL_PREFIX = 5;  // "Level"
constexpr const char* MAIN_SETTINGS = "Data/MainSettings";

/// A skill component of the ball, shared with the activator without ownership: the
/// ball's object owns it.
std::shared_ptr<ISkill> Borrowed(ISkill* aSkill) {
    // The aliasing constructor with an empty owner gives a non-null pointer that counts no
    // references and deletes nothing, so the ball must outlive its use.
    return std::shared_ptr<ISkill>(std::shared_ptr<void>(), aSkill);
}

MainSettings* SettingsFor(GameSettings* aSettings) {
    if (aSettings != nullptr && aSettings->mainSettings != nullptr) {
        return aSettings->mainSettings;
    }
    MainSettings* loaded = Platform::Resources::Load<MainSettings>(MAIN_SETTINGS);
    // Stored so that later calls skip the load; without game settings each call loads again.
    if (aSettings != nullptr) {
        aSettings->mainSettings = loaded;
    }
    return loaded;
}
}  // namespace

std::optional<int> SkillChoice::LevelNumberOf(std::string_view aSceneName) {
    // A name of five characters or fewer has no text left to parse.
    if (aSceneName.size() <= LEVEL_PREFIX) {
        return std::nullopt;
    }
    const char* first = aSceneName.data() + LEVEL_PREFIX;
    const char* last = aSceneName.data() + aSceneName.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be a number: "Level12" gives 12, while "Level12b" stops early and a
    // number too big for int reports an error. The first five characters are not compared, so
    // "Stage7" gives 7.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number;
}

int SkillChoice::CurrentLevelNumber(GameData* aData) {
    const Platform::Scene* active = Platform::SceneManager::GetActiveScene();
    // With no active scene the name is empty, which leads to the fallback below.
    const std::string name = active != nullptr ? active->Name() : std::string();
    if (const std::optional<int> number = LevelNumberOf(name)) {
        return *number;
    }
    const int fallback = aData != nullptr ? aData->SavedData().levelNumber + 1 : 1;
    // One warning per scene name, not one per press.
    std::optional<std::string>& warnedFor = Platform::Current<SkillChoiceState>::Get().warnedFor;
    // Only the latest name is kept, so going from one unnumbered scene to another and back warns
    // again.
    if (warnedFor != name) {
        warnedFor = name;
        Korvel::Core::A::Warning("The active scene '" + name +
                                 "' does not name a level number; skills are chosen for level " +
                                 std::to_string(fallback));
    }
    return fallback;
}

void SkillChoice::Choose(MainBallNode& aBall, GameSettings* aSettings, GameData* aData) {
    const int level = CurrentLevelNumber(aData);
    const MainSettings* settings = SettingsFor(aSettings);

    struct Candidate {
        SkillType type;
        ISkill* skill;
    };
    const Candidate offered[] = {{SkillType::Demolish, aBall.DemolishSkill()},
                                 {SkillType::Rope, aBall.RopeSkill()},
                                 {SkillType::Clamber, aBall.ClamberSkill()},
                                 {SkillType::Catapult, aBall.CatapultSkill()}};
    std::vector<std::shared_ptr<ISkill>> candidates;
    for (const Candidate& candidate : offered) {
        const SkillInfo* info =
            settings != nullptr ? settings->GetSkillInfo(candidate.type) : nullptr;
        // A skill without settings stays locked. With openSinceLevel 5, level 4 leaves it out and
        // level 5 offers it.
        if (info != nullptr && level >= info->openSinceLevel) {
            // Written before the sort, which reads the priority back from the skill.
            candidate.skill->Priority(info->priority);
            candidates.push_back(Borrowed(candidate.skill));
        }
    }
    // A new object for each choice starts with its request for another skill unset; NeutralSkill
    // itself never clears that request.
    auto neutral = std::make_shared<NeutralSkill>();
    const SkillInfo* neutralInfo =
        settings != nullptr ? settings->GetSkillInfo(SkillType::Neutral) : nullptr;
    neutral->Priority(neutralInfo != nullptr ? neutralInfo->priority : 0);
    candidates.push_back(std::move(neutral));

    std::erase_if(candidates,
                  [](const std::shared_ptr<ISkill>& aSkill) { return !aSkill->IsCanUse(); });
    // Stability keeps equal priorities in the order they were added, which makes the order of the
    // offered array the tie-break.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const std::shared_ptr<ISkill>& aLeft, const std::shared_ptr<ISkill>& aRight) {
            return aLeft->Priority() < aRight->Priority();
        });
    // The list cannot be empty here, because the neutral skill is always usable.
    aBall.SkillActivator()->SetSkill(candidates.front());
}
