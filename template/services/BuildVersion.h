#pragma once

#include <string>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// The build number the settings panel shows beside the application's version, from the
/// settings asset "Tovrik/BuildVersion".
class BuildVersion : public Platform::SettingsAsset {
public:
    static constexpr const char* RESOURCE_NAME = "Tovrik/BuildVersion";

    std::string value = "0";

    static void Describe(Platform::TypeBuilder<BuildVersion>& aType);
};

}  // namespace Tovrik
