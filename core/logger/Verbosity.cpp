/*
 * Converts verbosity levels to and from text through one table of names, which parsing, printing
 * and the content-file description share.
 */
#include "core/logger/Verbosity.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/resources/EnumNames.h"

namespace Korvel::Core {

namespace {
// Indexed by the enumerator's value, so the order must follow Verbosity.
constexpr std::array<std::string_view, 5> NAMES = {"None", "Verbose", "Normal", "ErrorsAndWarnings",
                                                   "Errors"};

std::string Folded(std::string_view aText) {
    std::string folded;
    for (const char c : aText) {
        if (c != '-' && c != '_') {
            // tolower is undefined for a negative char, hence the unsigned cast.
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}
}  // namespace

std::optional<Verbosity> ParseVerbosity(std::string_view aName) {
    const std::string folded = Folded(aName);
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        // "errors-and-warnings" folds to "errorsandwarnings" and matches index 3, as does "3".
        if (folded == Folded(NAMES[i]) || folded == std::to_string(i)) {
            return static_cast<Verbosity>(i);
        }
    }
    return std::nullopt;
}

std::string_view VerbosityName(Verbosity aLevel) {
    // A negative value becomes a huge index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(aLevel);
    return index < NAMES.size() ? NAMES[index] : std::string_view("Unknown");
}

void DescribeEnum(Platform::EnumNames<Verbosity>& aNames) {
    aNames.Type("Verbosity");
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        aNames.Value(std::string(NAMES[i]), static_cast<Verbosity>(i));
    }
}

}  // namespace Korvel::Core
