#pragma once

#include "gameplay/skills/SkillChoiceState.h"

/// The gameplay's state within a run: what the skill choice has warned about.
/// Constructing it registers every gameplay component type, so scene and template files
/// can name them. A member of `Tovrik::GameRuntime`.
class GameplayRuntime {
public:
    GameplayRuntime();
    GameplayRuntime(const GameplayRuntime&) = delete;
    GameplayRuntime& operator=(const GameplayRuntime&) = delete;

private:
    SkillChoiceState _skillChoice;
};
