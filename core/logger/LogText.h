#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvel::Core {

/// A message or sender of the logger: any value, kept by its text form. Strings are
/// viewed, not copied, and numbers are written into an inline buffer, so building one
/// for a message that is filtered out costs next to nothing. A default (or null) one
/// means "not given". Lives only for the duration of the logging call.
class LogText {
public:
    LogText() = default;
    LogText(std::nullptr_t) {}
    LogText(const char* aText) : _given(aText != nullptr), _view(aText ? aText : "") {}
    LogText(std::string_view aText) : _given(true), _view(aText) {}
    LogText(const std::string& aText) : _given(true), _view(aText) {}
    LogText(bool aValue) : _given(true), _view(aValue ? "True" : "False") {}
    LogText(char aValue) : _given(true) {
        _buffer[0] = aValue;
        _view = std::string_view(_buffer, 1);
    }
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> &&
             !std::same_as<Number, char>) LogText(Number aValue)
        : _given(true) {
        const auto result = std::to_chars(_buffer, _buffer + sizeof(_buffer), aValue);
        _view = std::string_view(_buffer, static_cast<std::size_t>(result.ptr - _buffer));
    }
    /// Anything else that can be written to a stream.
    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             requires(std::ostream & aOut, const T& aValue) { aOut << aValue; })
        LogText(const T& aValue)
        : _given(true) {
        std::ostringstream out;
        out << aValue;
        _owned = out.str();
        _view = _owned;
    }

    LogText(const LogText&) = delete;
    LogText& operator=(const LogText&) = delete;

    [[nodiscard]] bool Given() const { return _given; }
    [[nodiscard]] std::string_view View() const { return _view; }

private:
    bool _given = false;
    std::string_view _view;
    std::string _owned;
    char _buffer[32] = {};
};

}  // namespace Korvel::Core
