#pragma once

#include <optional>
#include <string_view>

class GameData;
class GameSettings;
class MainBallNode;

/// Chooses the ball's skill for where it is now: the usable unlocked skill of lowest
/// priority (ties in the order Demolish, Rope, Clamber, Catapult, neutral last), and
/// hands it to the ball's activator.
class SkillChoice {
public:
    /// The level number read from the active scene's name: the text after its first five
    /// characters ("Level12" gives 12). A name without a number there is reported once
    /// and the saved level + 1 is used instead (level 1 without game data).
    [[nodiscard]] static int CurrentLevelNumber(GameData* aData);
    /// The number after the first five characters of a scene name, if there is one.
    [[nodiscard]] static std::optional<int> LevelNumberOf(std::string_view aSceneName);

    /// `aSettings` may be null or without main settings: "Data/MainSettings" is loaded
    /// then (and stored in the settings when they are given).
    static void Choose(MainBallNode& aBall, GameSettings* aSettings, GameData* aData);
};
