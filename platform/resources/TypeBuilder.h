#pragma once

#include <string>
#include <type_traits>

#include "platform/base/WordText.h"
#include "platform/resources/FieldCodec.h"
#include "platform/resources/TypeDescription.h"

namespace Platform {

/// Lists a type's serialised fields, in declaration order, inside its `Describe`:
///
///     void Spinner::Describe(Platform::TypeBuilder<Spinner>& aType) {
///         aType.Name("Spinner")
///             .Field("speed", &Spinner::speed)
///             .Field("target", &Spinner::target);
///     }
///
/// The field's kind follows from the member's C++ type (see FieldCodec.h); `Colour`
/// marks a `glm::vec4` as a colour. Defaults are the member initialisers.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& aDescription) : _description(aDescription) {}

    TypeBuilder& Name(std::string aName) {
        _description._name = std::move(aName);
        return *this;
    }

    template <class Codec = void, class C, class M>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string aName, M C::*aMember) {
        using Use = std::conditional_t<std::is_void_v<Codec>, FieldCodec<M>, Codec>;
        FieldDescription field;
        field.name = std::move(aName);
        field.kind = Use::KIND;
        field.typeName = [] { return Use::TypeName(); };
        field.read = [aMember](void* aInstance, const Json& aValue, ReadContext& aContext) {
            Use::Read(aValue, static_cast<T*>(aInstance)->*aMember, aContext);
        };
        field.write = [aMember](const void* aInstance) {
            return Use::Write(static_cast<const T*>(aInstance)->*aMember);
        };
        field.copy = [aMember](void* aTo, const void* aFrom) {
            static_cast<T*>(aTo)->*aMember = static_cast<const T*>(aFrom)->*aMember;
        };
        _description._fields.push_back(std::move(field));
        return *this;
    }

    /// A number field that content may set only from `aMin` to `aMax` (both included):
    /// counts and sizes that drive allocations and loops. A value outside is refused with
    /// the range; assets/README.md lists the ranges.
    template <class C, class M>
    requires(std::is_base_of_v<C, T> && std::is_arithmetic_v<M>)
        TypeBuilder& Field(std::string aName, M C::*aMember, std::type_identity_t<M> aMin,
                           std::type_identity_t<M> aMax) {
        Field(std::move(aName), aMember);
        FieldDescription& field = _description._fields.back();
        field.read = [aMember, aMin, aMax](void* aInstance, const Json& aValue,
                                           ReadContext& aContext) {
            M value{};
            FieldCodec<M>::Read(aValue, value, aContext);
            if (!(value >= aMin && value <= aMax)) {
                aContext.Fail(CodecDetail::OutOfRange(aValue, ShortestText(aMin),
                                                      ShortestText(aMax), std::is_integral_v<M>));
            }
            static_cast<T*>(aInstance)->*aMember = value;
        };
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Colour(std::string aName, glm::vec4 C::*aMember) {
        return Field<ColourCodec>(std::move(aName), aMember);
    }

    /// A rule a whole instance read from content must keep, over several fields or over
    /// references: `aProblem` says what is wrong ("" when nothing). It runs once the file's
    /// references are bound, on every object the file makes or overrides; a problem refuses
    /// the file at that object.
    TypeBuilder& Check(std::string (*aProblem)(const T&)) {
        _description._check = [aProblem](const void* aInstance) {
            return aProblem(*static_cast<const T*>(aInstance));
        };
        return *this;
    }

    /// The fields of a described base class, first.
    template <Described Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& Inherit() {
        for (const FieldDescription& base : DescriptionOf<Base>().Fields()) {
            FieldDescription field = base;
            field.read = [read = base.read](void* aInstance, const Json& aValue,
                                            ReadContext& aContext) {
                read(static_cast<Base*>(static_cast<T*>(aInstance)), aValue, aContext);
            };
            field.write = [write = base.write](const void* aInstance) {
                return write(static_cast<const Base*>(static_cast<const T*>(aInstance)));
            };
            field.copy = [copy = base.copy](void* aTo, const void* aFrom) {
                copy(static_cast<Base*>(static_cast<T*>(aTo)),
                     static_cast<const Base*>(static_cast<const T*>(aFrom)));
            };
            _description._fields.push_back(std::move(field));
        }
        return *this;
    }

private:
    TypeDescription& _description;
};

/// The description of T, built once from `T::Describe`.
template <class T>
const TypeDescription& DescriptionOf() {
    static_assert(Described<T>, "the type needs static void Describe(TypeBuilder<T>&)");
    static const TypeDescription description = [] {
        TypeDescription built(typeid(T).name(), typeid(T));
        TypeBuilder<T> builder(built);
        T::Describe(builder);
        return built;
    }();
    return description;
}

}  // namespace Platform
