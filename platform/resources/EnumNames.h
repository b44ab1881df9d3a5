#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// The value names of an enumeration, for content files. An enumeration gets them from
/// a function `void DescribeEnum(Platform::EnumNames<E>&)` declared in its own namespace
/// (found by argument-dependent lookup), which calls `Type(...)` and `Value(...)`.
template <class E>
class EnumNames {
public:
    EnumNames& Type(std::string aName) {
        _typeName = std::move(aName);
        return *this;
    }
    EnumNames& Value(std::string aName, E aValue) {
        _values.emplace_back(std::move(aName), aValue);
        return *this;
    }

    [[nodiscard]] const std::string& TypeName() const { return _typeName; }
    [[nodiscard]] const E* Find(std::string_view aName) const {
        for (const auto& [name, value] : _values) {
            if (name == aName) {
                return &value;
            }
        }
        return nullptr;
    }
    /// The name of a value; its number for a value without a name.
    [[nodiscard]] std::string NameOf(E aValue) const {
        for (const auto& [name, value] : _values) {
            if (value == aValue) {
                return name;
            }
        }
        return std::to_string(static_cast<long long>(aValue));
    }
    /// "Neutral, Rope, Demolish"
    [[nodiscard]] std::string List() const {
        std::string text;
        for (const auto& entry : _values) {
            text += (text.empty() ? "" : ", ") + entry.first;
        }
        return text;
    }

private:
    std::string _typeName = "enumeration";
    std::vector<std::pair<std::string, E>> _values;
};

/// The names of E, built once.
template <class E>
const EnumNames<E>& EnumNamesOf() {
    static const EnumNames<E> names = [] {
        EnumNames<E> built;
        DescribeEnum(built);
        return built;
    }();
    return names;
}

}  // namespace Platform
