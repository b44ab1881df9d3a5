#pragma once

#include <string_view>

namespace Korvel::Utils {

/// A field of a record marked with the key it is kept under, for the readers and writers
/// that walk a record's marked fields (JSON binding, the preference store).
template <class T, class M>
struct KorFieldKey {
    std::string_view _key;
    M T::*field;
    [[nodiscard]] constexpr std::string_view Key() const { return _key; }
};

}  // namespace Korvel::Utils
