#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/utils/KorEnum.h"
#include "framework/utils/KorFieldKey.h"
#include "framework/utils/KorVectorText.h"

namespace Korvel::Prefs {

/// Marks a field of a record for the store: the key it is kept under.
template <class T, class M>
using PrefsKeyAttribute = Utils::KorFieldKey<T, M>;

template <class T, class M>
constexpr PrefsKeyAttribute<T, M> PrefsKey(std::string_view aKey, M T::*aField) {
    return {aKey, aField};
}

/// A record takes part by listing its stored fields (its bases' too) in declaration order:
///
///     struct SaveBox {
///         bool enableSounds = true;
///         static constexpr auto PrefsFields() {
///             return std::tuple{PrefsKey("enableSounds", &SaveBox::enableSounds)};
///         }
///     };
template <class T>
concept KorPrefsRecord = requires {
    T::PrefsFields();
};

/// Copies the marked fields of a record to and from the persistent key-value store, one
/// entry per field. Strings, integers and floats are entries of their own kind; bools
/// are integers (1/0, read as true when greater than 0); vectors, rotations, colours
/// ("RRGGBB"), enumerations (by name) and arrays are strings. Reading takes each field's
/// current value as the default, so absent keys leave the record as it was. Nothing is
/// flushed: the caller saves the store.
class KorPrefs {
public:
    template <KorPrefsRecord T>
    static void Serialize(const T& aObject) {
        std::apply(
            [&](const auto&... aFields) { (Write(aFields.Key(), aObject.*(aFields.field)), ...); },
            T::PrefsFields());
    }
    template <KorPrefsRecord T>
    static void Deserialize(T& aObject) {
        std::apply(
            [&](const auto&... aFields) { (Read(aFields.Key(), aObject.*(aFields.field)), ...); },
            T::PrefsFields());
    }

    [[nodiscard]] static std::string Vec2ToStr(glm::vec2 aValue) {
        return Utils::KorVectorText::Vec2ToStr(aValue);
    }
    [[nodiscard]] static glm::vec2 StrToVec2(std::string_view aValue) {
        return Utils::KorVectorText::StrToVec2(aValue);
    }
    [[nodiscard]] static std::string Vec3ToStr(glm::vec3 aValue) {
        return Utils::KorVectorText::Vec3ToStr(aValue);
    }
    [[nodiscard]] static glm::vec3 StrToVec3(std::string_view aValue) {
        return Utils::KorVectorText::StrToVec3(aValue);
    }
    [[nodiscard]] static std::string QuatToStr(glm::quat aValue) {
        return Utils::KorVectorText::QuatToStr(aValue);
    }
    [[nodiscard]] static glm::quat StrToQuat(std::string_view aValue) {
        return Utils::KorVectorText::StrToQuat(aValue);
    }
    [[nodiscard]] static float ParseFloat(std::string_view aValue);
    [[nodiscard]] static double ParseDouble(std::string_view aValue);

    // The store encodings, one pair per field type ------------------------------------
    static void Write(std::string_view aKey, const std::string& aValue);
    static void Read(std::string_view aKey, std::string& aValue);
    static void Write(std::string_view aKey, int aValue);
    static void Read(std::string_view aKey, int& aValue);
    static void Write(std::string_view aKey, float aValue);
    static void Read(std::string_view aKey, float& aValue);
    static void Write(std::string_view aKey, bool aValue);
    static void Read(std::string_view aKey, bool& aValue);
    static void Write(std::string_view aKey, glm::vec2 aValue);
    static void Read(std::string_view aKey, glm::vec2& aValue);
    static void Write(std::string_view aKey, glm::vec3 aValue);
    static void Read(std::string_view aKey, glm::vec3& aValue);
    static void Write(std::string_view aKey, glm::quat aValue);
    static void Read(std::string_view aKey, glm::quat& aValue);
    /// Colours: "RRGGBB" of the 8-bit channels; reading keeps the field's alpha.
    static void Write(std::string_view aKey, glm::vec4 aValue);
    static void Read(std::string_view aKey, glm::vec4& aValue);
    static void Write(std::string_view aKey, const std::vector<float>& aValue);
    static void Read(std::string_view aKey, std::vector<float>& aValue);
    static void Write(std::string_view aKey, const std::vector<int>& aValue);
    static void Read(std::string_view aKey, std::vector<int>& aValue);
    /// String arrays: the elements joined by "|" (so an element must not hold one).
    static void Write(std::string_view aKey, const std::vector<std::string>& aValue);
    static void Read(std::string_view aKey, std::vector<std::string>& aValue);

    template <Utils::KorDescribedEnum E>
    static void Write(std::string_view aKey, E aValue) {
        WriteString(aKey, Utils::KorEnum<E>::Name(aValue));
    }
    /// A stored name the enumeration does not have leaves the field unchanged.
    template <Utils::KorDescribedEnum E>
    static void Read(std::string_view aKey, E& aValue) {
        if (const auto parsed =
                Utils::KorEnum<E>::TryParse(ReadString(aKey, Utils::KorEnum<E>::Name(aValue)))) {
            aValue = *parsed;
        }
    }

private:
    static void WriteString(std::string_view aKey, std::string_view aValue);
    [[nodiscard]] static std::string ReadString(std::string_view aKey, std::string_view aDefault);
};

}  // namespace Korvel::Prefs
