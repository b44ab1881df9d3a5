#pragma once

#include <string>
#include <vector>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// The level scenes in play order (a settings asset).
class LevelSettings : public Platform::SettingsAsset {
public:
    std::vector<std::string> levels;

    static void Describe(Platform::TypeBuilder<LevelSettings>& aType);
};
