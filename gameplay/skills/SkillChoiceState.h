#pragma once

#include <optional>
#include <string>

#include "platform/base/Current.h"

/// What `SkillChoice` remembers within a run: the scene name it last warned about (it
/// warns once per name). Owned by `GameplayRuntime`.
struct SkillChoiceState : Platform::Current<SkillChoiceState> {
    std::optional<std::string> warnedFor;
};
