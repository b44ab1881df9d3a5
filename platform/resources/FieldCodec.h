#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/resources/EnumNames.h"
#include "platform/resources/Json.h"
#include "platform/resources/ReadContext.h"
#include "platform/resources/Resource.h"
#include "platform/resources/TypeDescription.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

// How each C++ field type is read from and written to content JSON. A module may add a
// specialisation of `FieldCodec<T>` for a type of its own (four members: KIND, TypeName,
// Read, Write).

namespace Platform {

template <class T>
class TypeBuilder;
template <class T>
const TypeDescription& DescriptionOf();

/// A type that lists its serialised fields: `static void Describe(TypeBuilder<T>&)`.
template <class T>
concept Described = requires(TypeBuilder<T>& aBuilder) {
    T::Describe(aBuilder);
};

template <class T>
struct FieldCodec;

namespace CodecDetail {
float ReadNumber(const Json& aValue, ReadContext& aContext);
/// Reads an array of exactly `aCount` numbers into `aOut`.
void ReadNumbers(const Json& aValue, float* aOut, int aCount, const char* aWhat,
                 ReadContext& aContext);
/// "expected a whole number from 3 to 256, found the number 9000": a bounded field's
/// value outside its range.
std::string OutOfRange(const Json& aValue, const std::string& aMin, const std::string& aMax,
                       bool aWhole);
/// Path of names from the root of its tree ("Stage/Ball").
std::string PathOf(const SceneObject& aObject);
}  // namespace CodecDetail

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind KIND = FieldKind::Bool;
    static std::string TypeName() { return "bool"; }
    static void Read(const Json& aValue, bool& aOut, ReadContext& aContext);
    static Json Write(const bool& aValue) { return aValue; }
};

template <>
struct FieldCodec<int> {
    static constexpr FieldKind KIND = FieldKind::Int;
    static std::string TypeName() { return "int"; }
    static void Read(const Json& aValue, int& aOut, ReadContext& aContext);
    static Json Write(const int& aValue) { return aValue; }
};

template <>
struct FieldCodec<float> {
    static constexpr FieldKind KIND = FieldKind::Float;
    static std::string TypeName() { return "float"; }
    static void Read(const Json& aValue, float& aOut, ReadContext& aContext) {
        aOut = CodecDetail::ReadNumber(aValue, aContext);
    }
    /// The shortest text that reads back to the same float (0.1f is written 0.1).
    static Json Write(const float& aValue);
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind KIND = FieldKind::String;
    static std::string TypeName() { return "string"; }
    static void Read(const Json& aValue, std::string& aOut, ReadContext& aContext);
    static Json Write(const std::string& aValue) { return aValue; }
};

template <int N, FieldKind K>
struct VectorCodec {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static constexpr FieldKind KIND = K;
    static std::string TypeName() { return "vec" + std::to_string(N); }
    static void Read(const Json& aValue, Vec& aOut, ReadContext& aContext) {
        CodecDetail::ReadNumbers(aValue, &aOut[0], N, "numbers", aContext);
    }
    static Json Write(const Vec& aValue) {
        Json result = Json::array();
        for (int i = 0; i < N; ++i) {
            result.push_back(aValue[i]);
        }
        return result;
    }
};
template <>
struct FieldCodec<glm::vec2> : VectorCodec<2, FieldKind::Vec2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3, FieldKind::Vec3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4, FieldKind::Vec4> {};

/// A quaternion as [x, y, z, w]; normalised on reading.
template <>
struct FieldCodec<glm::quat> {
    static constexpr FieldKind KIND = FieldKind::Quat;
    static std::string TypeName() { return "quat"; }
    static void Read(const Json& aValue, glm::quat& aOut, ReadContext& aContext);
    static Json Write(const glm::quat& aValue) {
        return Json::array({aValue.x, aValue.y, aValue.z, aValue.w});
    }
};

/// An RGBA colour held in a `glm::vec4`: [r, g, b] or [r, g, b, a] in 0..1, or
/// "#RRGGBB" / "#RRGGBBAA". Chosen with `TypeBuilder::Colour`.
struct ColourCodec {
    static constexpr FieldKind KIND = FieldKind::Colour;
    static std::string TypeName() { return "colour"; }
    static void Read(const Json& aValue, glm::vec4& aOut, ReadContext& aContext);
    static Json Write(const glm::vec4& aValue) { return FieldCodec<glm::vec4>::Write(aValue); }
};

/// An enumeration by value name ("Demolish").
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static constexpr FieldKind KIND = FieldKind::Enum;
    static std::string TypeName() { return EnumNamesOf<E>().TypeName(); }
    static void Read(const Json& aValue, E& aOut, ReadContext& aContext) {
        const EnumNames<E>& names = EnumNamesOf<E>();
        if (aValue.is_string()) {
            if (const E* value = names.Find(aValue.get_ref<const std::string&>())) {
                aOut = *value;
                return;
            }
        }
        aContext.Fail("expected a value of `" + names.TypeName() + "` (" + names.List() +
                      "), found " + DescribeJson(aValue));
    }
    static Json Write(const E& aValue) { return EnumNamesOf<E>().NameOf(aValue); }
};

/// A nested plain record with its own `Describe`: a JSON object of its fields.
template <Described T>
struct FieldCodec<T> {
    static constexpr FieldKind KIND = FieldKind::Record;
    static std::string TypeName() { return DescriptionOf<T>().Name(); }
    static void Read(const Json& aValue, T& aOut, ReadContext& aContext) {
        DescriptionOf<T>().ReadFields(&aOut, aValue, aContext);
    }
    static Json Write(const T& aValue) { return DescriptionOf<T>().WriteFields(&aValue); }
};

/// A list: a JSON array, read in place so deferred references into it stay valid.
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr FieldKind KIND = FieldKind::List;
    static std::string TypeName() { return "list of " + FieldCodec<T>::TypeName(); }
    static void Read(const Json& aValue, std::vector<T>& aOut, ReadContext& aContext) {
        if (!aValue.is_array()) {
            aContext.Fail("expected a list of " + FieldCodec<T>::TypeName() + ", found " +
                          DescribeJson(aValue));
        }
        aOut.clear();
        aOut.resize(aValue.size());
        for (std::size_t i = 0; i < aValue.size(); ++i) {
            auto scope = aContext.At(i);
            T& element = aOut[i];
            FieldCodec<T>::Read(aValue[i], element, aContext);
        }
    }
    static Json Write(const std::vector<T>& aValue) {
        Json result = Json::array();
        for (const T& element : aValue) {
            result.push_back(FieldCodec<T>::Write(element));
        }
        return result;
    }
};

/// A reference to an object (`Ref<SceneObject>`) or to the first T on an object
/// (`Ref<Rigidbody>`) of the same file, by path from a root ("Stage/Ball"); null for none.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool IS_OBJECT = std::is_same_v<T, SceneObject>;
    static constexpr FieldKind KIND = IS_OBJECT ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    static std::string TypeName() {
        if constexpr (IS_OBJECT) {
            return "object reference";
        } else if constexpr (Described<T>) {
            return "reference to " + DescriptionOf<T>().Name();
        } else {
            return "component reference";
        }
    }
    static void Read(const Json& aValue, Ref<T>& aOut, ReadContext& aContext) {
        if (aValue.is_null()) {
            aOut = nullptr;
            return;
        }
        if (!aValue.is_string() || aValue.get_ref<const std::string&>().empty()) {
            aContext.Fail("expected the path of an object of this file or null, found " +
                          DescribeJson(aValue));
        }
        const std::string path = aValue.get<std::string>();
        aContext.DeferReference(path, [&aOut, path](SceneObject& aTarget) -> Result<void> {
            if constexpr (IS_OBJECT) {
                aOut = &aTarget;
                return {};
            } else {
                if (T* component = aTarget.Get<T>()) {
                    aOut = component;
                    return {};
                }
                return Failure{"dangling reference: the object at `" + path + "` has no " +
                               TypeName()};
            }
        });
    }
    static Json Write(const Ref<T>& aValue) {
        const T* target = aValue.Get();
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (IS_OBJECT) {
            return CodecDetail::PathOf(*target);
        } else {
            return CodecDetail::PathOf(target->Object());
        }
    }
};

/// The kind a resource type is loaded as: settings assets share one loader.
template <class T>
std::type_index ResourceKindOf() {
    if constexpr (std::is_base_of_v<SettingsAsset, T>) {
        return typeid(SettingsAsset);
    } else {
        return typeid(T);
    }
}

template <class T>
std::string ResourceTypeName() {
    if constexpr (requires { T::KIND_NAME; }) {
        return T::KIND_NAME;
    } else if constexpr (Described<T>) {
        return DescriptionOf<T>().Name();
    } else {
        return "resource";
    }
}

/// A named resource held by pointer (owned by `Resources` for the run); null for none.
template <class T>
requires std::is_base_of_v<Resource, T>
struct FieldCodec<T*> {
    static constexpr FieldKind KIND = FieldKind::ResourceRef;
    static std::string TypeName() { return ResourceTypeName<T>(); }
    static void Read(const Json& aValue, T*& aOut, ReadContext& aContext) {
        if (aValue.is_null()) {
            aOut = nullptr;
            return;
        }
        if (!aValue.is_string() || aValue.get_ref<const std::string&>().empty()) {
            aContext.Fail("expected the name of a " + TypeName() + " or null, found " +
                          DescribeJson(aValue));
        }
        const std::string& name = aValue.get_ref<const std::string&>();
        Resource& loaded = aContext.LoadResource(name, ResourceKindOf<T>());
        aOut = dynamic_cast<T*>(&loaded);
        if (aOut == nullptr) {
            aContext.Fail("resource `" + name + "` is a " + loaded.KindName() + ", not a " +
                          TypeName());
        }
    }
    static Json Write(T* const& aValue) {
        return aValue != nullptr ? Json(aValue->ResourceName()) : Json(nullptr);
    }
};

}  // namespace Platform
