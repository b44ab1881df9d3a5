#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utils/KorRandom.h"

namespace Korvel::Utils {

/// One value of an enumeration and its name.
template <class E>
struct KorEnumEntry {
    E value;
    std::string_view name;
};

/// An enumeration takes part in name conversions by describing itself next to its
/// declaration with a function found by argument-dependent lookup, in declaration order:
///
///     enum class SkillType { Neutral, Clamber };
///     constexpr auto KorEnumEntries(SkillType) {
///         return std::array{KorEnumEntry<SkillType>{SkillType::Neutral, "Neutral"},
///                           KorEnumEntry<SkillType>{SkillType::Clamber, "Clamber"}};
///     }
template <class E>
concept KorDescribedEnum = std::is_enum_v<E> && requires {
    KorEnumEntries(E{});
};

/// Values and names of a described enumeration.
template <KorDescribedEnum E>
class KorEnum {
public:
    [[nodiscard]] static std::vector<E> GetValues() {
        std::vector<E> values;
        for (const auto& entry : KorEnumEntries(E{})) {
            values.push_back(entry.value);
        }
        return values;
    }
    [[nodiscard]] static std::vector<std::string> GetStringValues() {
        std::vector<std::string> names;
        for (const auto& entry : KorEnumEntries(E{})) {
            names.emplace_back(entry.name);
        }
        return names;
    }
    [[nodiscard]] static E GetRandomValue() {
        const auto values = GetValues();
        return values[static_cast<std::size_t>(
            KorRandom::Range(0, static_cast<int>(values.size()) - 1))];
    }
    /// The value of that name; none for an unknown name.
    [[nodiscard]] static std::optional<E> TryParse(std::string_view aValue) {
        for (const auto& entry : KorEnumEntries(E{})) {
            if (entry.name == aValue) {
                return entry.value;
            }
        }
        return std::nullopt;
    }
    /// Fails with std::invalid_argument on an unknown name.
    [[nodiscard]] static E Parse(std::string_view aValue) {
        if (const auto value = TryParse(aValue)) {
            return *value;
        }
        throw std::invalid_argument("Requested value '" + std::string(aValue) + "' was not found.");
    }
    [[nodiscard]] static E Parse(std::string_view aValue, E aDefaultValue) {
        return TryParse(aValue).value_or(aDefaultValue);
    }
    /// The name of a value; the number for a value without a name.
    [[nodiscard]] static std::string Name(E aValue) {
        for (const auto& entry : KorEnumEntries(E{})) {
            if (entry.value == aValue) {
                return std::string(entry.name);
            }
        }
        return std::to_string(static_cast<long long>(aValue));
    }
};

}  // namespace Korvel::Utils
