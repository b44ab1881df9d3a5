/*
 * Builds the exception text from the three parts, leaving out the "at" segment when the JSON path
 * is empty.
 */
#include "platform/resources/ContentError.h"

namespace Platform {

namespace {
std::string Compose(const std::string& aFile, const std::string& aJsonPath,
                    const std::string& aProblem) {
    std::string text = aFile;
    if (!aJsonPath.empty()) {
        text += ": at " + aJsonPath;
    }
    return text + ": " + aProblem;
}
}  // namespace

// The base class is initialised before the members, so Compose reads the strings before they are
// moved away.
ContentError::ContentError(std::string aFile, std::string aJsonPath, std::string aProblem)
    : std::runtime_error(Compose(aFile, aJsonPath, aProblem)),
      _file(std::move(aFile)),
      _jsonPath(std::move(aJsonPath)),
      _problem(std::move(aProblem)) {}

}  // namespace Platform
