#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {
template <class E>
class EnumNames;
}

namespace Korvel::Core {

/// How much the logger lets through, from everything (`Verbose`) to errors only.
enum class Verbosity : std::int32_t {
    None = 0,
    Verbose = 1,
    Normal = 2,
    ErrorsAndWarnings = 3,
    Errors = 4,
};

/// The level named `aName` ("Verbose", "errors-and-warnings", "2", ... ; letter case,
/// '-' and '_' are ignored), or nothing for an unknown name.
[[nodiscard]] std::optional<Verbosity> ParseVerbosity(std::string_view aName);
[[nodiscard]] std::string_view VerbosityName(Verbosity aLevel);
/// The value names for content files ("Verbose", "Normal", ...).
void DescribeEnum(Platform::EnumNames<Verbosity>& aNames);

}  // namespace Korvel::Core
