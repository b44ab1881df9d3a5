#pragma once

#include <string>

namespace Tovrik {

/// The device's system language by its English name ("English", "ChineseSimplified"),
/// as the platform reports it.
[[nodiscard]] std::string DeviceLanguage();

}  // namespace Tovrik
