#pragma once

#include <string_view>

#include "platform/resources/Resource.h"

namespace Korvel::Utils {

/// Whether a settings asset goes by `aName`: its whole resource name ("Data/Waves/Big")
/// or the last part of it ("Big"), as presets are looked up by name.
[[nodiscard]] inline bool IsAssetNamed(const Platform::Resource& aAsset, std::string_view aName) {
    const std::string_view full = aAsset.ResourceName();
    const std::size_t slash = full.rfind('/');
    return full == aName || (slash != std::string_view::npos && full.substr(slash + 1) == aName);
}

}  // namespace Korvel::Utils
