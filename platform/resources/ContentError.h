#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

/// Bad content: a file that is missing, malformed or says something the registry does not
/// know. Carries the file, the JSON path inside it ("/objects/0/components/1/fields/speed";
/// empty for the file as a whole) and what is wrong; `what()` joins the three.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string aFile, std::string aJsonPath, std::string aProblem);

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::string& JsonPath() const { return _jsonPath; }
    [[nodiscard]] const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _jsonPath;
    std::string _problem;
};

}  // namespace Platform
