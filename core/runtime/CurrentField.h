#pragma once

#include <type_traits>

namespace Korvel::Core {

/// A class-level data member whose value lives in the current runtime: it reads and is
/// assigned like a plain static field (`A::verbosity = Verbosity::Verbose;`), going to the
/// reference that `Field` returns for the current state (`Platform::Current`). It cannot
/// be copied, since a copy would keep no value: `Verbosity saved = A::verbosity;` names
/// the value type.
template <auto Field>
class CurrentField {
public:
    using Value = std::remove_reference_t<decltype(Field())>;

    constexpr CurrentField() = default;
    CurrentField(const CurrentField&) = delete;
    CurrentField& operator=(const CurrentField&) = delete;

    operator Value() const { return Field(); }  // reads as the field it stands for
    const CurrentField& operator=(Value aValue) const {
        Field() = aValue;
        return *this;
    }
};

}  // namespace Korvel::Core
