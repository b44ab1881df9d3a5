#pragma once

#include <string>

#include "core/engine/Exception.h"

namespace Korvel::Json {

/// Raised by the parser, the binary reader and the file loaders with their fixed messages.
class KorJSONException : public Korvel::Exception {
public:
    explicit KorJSONException(const std::string& aMessage) : Korvel::Exception(aMessage) {}
};

}  // namespace Korvel::Json
