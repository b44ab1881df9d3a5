#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Json {

/// Raised by the parser, the binary reader and the file loaders with their fixed messages.
class KorJSONException : public std::runtime_error {
public:
    explicit KorJSONException(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

}  // namespace Korvel::Json
