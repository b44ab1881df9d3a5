#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utils/KorRandom.h"
#include "platform/resources/EnumNames.h"

namespace Korvel::Utils {

/// An enumeration takes part in name conversions by describing itself for content files,
/// with `void DescribeEnum(Platform::EnumNames<E>&)` next to its declaration.
template <class E>
concept KorDescribedEnum = std::is_enum_v<E> && requires(Platform::EnumNames<E>& aNames) {
    DescribeEnum(aNames);
};

/// Values and names of a described enumeration, in declaration order.
template <KorDescribedEnum E>
class KorEnum {
public:
    [[nodiscard]] static const std::vector<E>& GetValues() { return Table().values; }
    [[nodiscard]] static const std::vector<std::string>& GetStringValues() { return Table().names; }
    [[nodiscard]] static E GetRandomValue() {
        const auto& values = GetValues();
        return values[static_cast<std::size_t>(
            KorRandom::Range(0, static_cast<int>(values.size()) - 1))];
    }
    /// The value of that name; none for an unknown name.
    [[nodiscard]] static std::optional<E> TryParse(std::string_view aValue) {
        if (const E* value = Platform::EnumNamesOf<E>().Find(aValue)) {
            return *value;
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
    /// The name of a value; its number for a value without a name.
    [[nodiscard]] static std::string Name(E aValue) {
        return Platform::EnumNamesOf<E>().NameOf(aValue);
    }

private:
    struct Entries {
        std::vector<E> values;
        std::vector<std::string> names;
    };
    // The description lists its names as "A, B, C"; each name finds its value.
    static const Entries& Table() {
        static const Entries entries = [] {
            Entries built;
            const auto& names = Platform::EnumNamesOf<E>();
            const std::string allNames = names.List();
            std::string_view list = allNames;
            while (!list.empty()) {
                const auto comma = list.find(", ");
                const std::string_view name = list.substr(0, comma);
                if (const E* value = names.Find(name)) {
                    built.values.push_back(*value);
                    built.names.emplace_back(name);
                }
                list =
                    comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 2);
            }
            return built;
        }();
        return entries;
    }
};

}  // namespace Korvel::Utils
