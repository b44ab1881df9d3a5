/*
 * Applies a type's field list to instances passed as untyped pointers. Reading is driven by the
 * JSON keys, each looked up by name, while writing and copying walk the list in declaration order.
 * The work on a member is done by the functions stored in its `FieldDescription`, which cast the
 * pointer back to the concrete type, so a pointer to another type is undefined behaviour.
 */
#include "platform/resources/TypeDescription.h"

#include "platform/resources/ReadContext.h"

namespace Platform {

// Calling an empty `std::function` throws, so a type without a check is answered here with "".
std::string TypeDescription::Problem(const void* aInstance) const {
    return _check ? _check(aInstance) : std::string();
}

std::string_view FieldKindName(FieldKind aKind) {
    switch (aKind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "vec2";
        case FieldKind::Vec3:
            return "vec3";
        case FieldKind::Vec4:
            return "vec4";
        case FieldKind::Quat:
            return "quat";
        case FieldKind::Colour:
            return "colour";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::Record:
            return "record";
        case FieldKind::List:
            return "list";
        case FieldKind::ObjectRef:
            return "object reference";
        case FieldKind::ComponentRef:
            return "component reference";
        case FieldKind::ResourceRef:
            return "resource reference";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

// The pointer refers into `_fields` and is invalidated if the list grows. With duplicate names the
// first declared field is found.
const FieldDescription* TypeDescription::FindField(std::string_view aName) const {
    for (const FieldDescription& field : _fields) {
        if (field.name == aName) {
            return &field;
        }
    }
    return nullptr;
}

// Fields are assigned one at a time, so a failure part way leaves the earlier ones changed. With
// `{"speed": 2}` only `speed` is written.
void TypeDescription::ReadFields(void* aInstance, const Json& aFields, ReadContext& aContext,
                                 Unknown aUnknown) const {
    if (!aFields.is_object()) {
        aContext.Fail("expected an object of field values of `" + _name + "`, found " +
                      DescribeJson(aFields));
    }
    for (const auto& [key, value] : aFields.items()) {
        const FieldDescription* field = FindField(key);
        if (field == nullptr) {
            if (aUnknown == Unknown::Ignore) {
                continue;
            }
            // The scope puts the key into the reported place. `Fail` must not return here, since
            // `field` is null and is used below.
            auto scope = aContext.At(key);
            aContext.Fail("unknown field `" + key + "` of `" + _name + "`");
        }
        auto scope = aContext.At(key);
        field->read(aInstance, value, aContext);
    }
}

Json TypeDescription::WriteFields(const void* aInstance) const {
    // Starting from an explicit object makes a type without fields give `{}` instead of null.
    Json result = Json::object();
    for (const FieldDescription& field : _fields) {
        result[field.name] = field.write(aInstance);
    }
    return result;
}

void TypeDescription::CopyFields(void* aTo, const void* aFrom) const {
    for (const FieldDescription& field : _fields) {
        field.copy(aTo, aFrom);
    }
}

}  // namespace Platform
