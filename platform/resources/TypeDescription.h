#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/resources/Json.h"

namespace Platform {

class ReadContext;

/// What a serialised field holds, for content files and debugging.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Colour,
    Enum,
    Record,
    List,
    ObjectRef,     // another object of the same file, by path
    ComponentRef,  // a component of another object of the same file, by path
    ResourceRef,   // a named resource (settings asset, template, text asset, material, ...)
};
[[nodiscard]] std::string_view FieldKindName(FieldKind aKind);

/// One serialised field of a type: its name, kind and type, how to read it from JSON into
/// an instance and write it back (debugging, plain-record JSON), and how to copy it from one
/// instance to another (cloning).
struct FieldDescription {
    std::string name;
    FieldKind kind;
    std::function<std::string()> typeName;  // "float", "list of SkillInfo", "ref to Rigidbody"
    std::function<void(void* aInstance, const Json& aValue, ReadContext& aContext)> read;
    std::function<Json(const void* aInstance)> write;
    /// Assigns the member: values are copied, resource pointers and meshes stay shared, and
    /// `Ref`s copied while an object tree is cloned are moved onto the clones (CloneContext).
    std::function<void(void* aTo, const void* aFrom)> copy;
};

/// The serialised fields of one type, in declaration order. Built once per type from the
/// type's own `Describe`; instances are passed as `void*` to the exact type.
class TypeDescription {
public:
    TypeDescription(std::string aName, std::type_index aType)
        : _name(std::move(aName)), _type(aType) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::type_index Type() const { return _type; }
    [[nodiscard]] const std::vector<FieldDescription>& Fields() const { return _fields; }
    [[nodiscard]] const FieldDescription* FindField(std::string_view aName) const;

    enum class Unknown { Fail, Ignore };
    /// Reads the members of the JSON object `aFields` that name fields; the others are
    /// refused (or skipped, for plain records). Fields not mentioned keep their values.
    void ReadFields(void* aInstance, const Json& aFields, ReadContext& aContext,
                    Unknown aUnknown = Unknown::Fail) const;
    /// Every field's current value, in declaration order.
    [[nodiscard]] Json WriteFields(const void* aInstance) const;
    /// Copies every field of `aFrom` onto `aTo`, both of the exact type, in declaration order.
    void CopyFields(void* aTo, const void* aFrom) const;
    /// What is wrong with a whole instance read from content, beyond each field's own kind
    /// and range ("" when nothing, or when the type has no `Check`).
    [[nodiscard]] std::string Problem(const void* aInstance) const;
    [[nodiscard]] bool HasCheck() const { return static_cast<bool>(_check); }

private:
    template <class T>
    friend class TypeBuilder;

    std::string _name;
    std::type_index _type;
    std::vector<FieldDescription> _fields;
    std::function<std::string(const void* aInstance)> _check;
};

}  // namespace Platform
