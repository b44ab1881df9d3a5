#pragma once

#include <stdexcept>
#include <string>

namespace Korvel {

/// The framework's errors: a fixed message for each way a caller can misuse it. Where a
/// lower-level error caused it, it is attached with `std::throw_with_nested`.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& aMessage) : std::runtime_error(aMessage) {}
    explicit Exception(const char* aMessage) : std::runtime_error(aMessage) {}
};

}  // namespace Korvel
