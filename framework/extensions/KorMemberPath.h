#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/Json.h"

namespace Platform {
class Component;
class SettingsAsset;
}  // namespace Platform

namespace Korvel::Extensions {

/// Reads a dotted member path through the descriptions of the component registry: with
/// an object, the first part names a described field of its type and the next parts step
/// into records; without one, all parts but the last name a registered type and the last
/// a class-level member (described types have none, so that form always fails).
class KorMemberPath {
public:
    /// The value, or T's default after a failure (logged as an error with the sender
    /// "StringExtension" when `aLogErrors`).
    template <class T>
    [[nodiscard]] static T Eval(std::string_view aStr, const Platform::Component* aObj,
                                bool aLogErrors = false) {
        return Convert<T>(Read(aStr, aObj), aStr, aLogErrors);
    }
    template <class T>
    [[nodiscard]] static T Eval(std::string_view aStr, const Platform::SettingsAsset& aObj,
                                bool aLogErrors = false) {
        return Convert<T>(Read(aStr, aObj), aStr, aLogErrors);
    }

    /// The value as stored, or the failure message.
    struct Result {
        std::optional<Platform::Json> value;
        std::string error;
    };
    [[nodiscard]] static Result Read(std::string_view aStr, const Platform::Component* aObj);
    [[nodiscard]] static Result Read(std::string_view aStr, const Platform::SettingsAsset& aObj);
    static void ReportError(const std::string& aMessage, std::string_view aPath);

private:
    template <class T>
    static T Convert(const Result& aResult, std::string_view aPath, bool aLogErrors) {
        std::string error = aResult.error;
        if (aResult.value) {
            try {
                return aResult.value->get<T>();
            } catch (const std::exception& aError) {
                error = aError.what();
            }
        }
        if (aLogErrors) {
            ReportError(error, aPath);
        }
        return T{};
    }
};

}  // namespace Korvel::Extensions
