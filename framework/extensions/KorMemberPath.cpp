/*
 * Reads a value out of a component or settings asset by a dotted path. The object's runtime type
 * is looked up in the registry, the first part of the path picks a described field, and the
 * remaining parts are followed inside that field's JSON. Failures come back as a message without a
 * value; logging one is a separate call.
 */
#include "framework/extensions/KorMemberPath.h"

#include <typeindex>

#include "core/logger/A.h"
#include "framework/utils/KorNumberText.h"
#include "platform/resources/ComponentRegistry.h"

namespace Korvel::Extensions {

namespace {

using Platform::Json;
using Utils::KorNumberText;

KorMemberPath::Result Fail(std::string aMessage) {
    return {std::nullopt, std::move(aMessage)};
}

// Steps from a described instance through the remaining parts of the path.
KorMemberPath::Result Walk(const Platform::TypeDescription& aType, const void* aInstance,
                           const std::vector<std::string_view>& aParts) {
    const Platform::FieldDescription* field = aType.FindField(aParts[0]);
    if (field == nullptr) {
        return Fail("Type " + aType.Name() + " has no member " + std::string(aParts[0]));
    }
    // The field is turned into JSON once, and deeper parts are looked up in that JSON, so the
    // result is a snapshot and not a view of the instance.
    Json value = field->write(aInstance);
    for (std::size_t i = 1; i < aParts.size(); ++i) {
        const std::string part(aParts[i]);
        // Objects are searched by key and arrays by index, so "items.2" needs an array of at least
        // three elements; a number applied to an object counts as a key.
        if (value.is_object() && value.contains(part)) {
            value = Json(value[part]);
        } else if (const auto index = KorNumberText::TryParseInt(part);
                   value.is_array() && index && *index >= 0 &&
                   static_cast<std::size_t>(*index) < value.size()) {
            value = Json(value[static_cast<std::size_t>(*index)]);
        } else {
            return Fail("Member " + std::string(aParts[i - 1]) + " has no member " + part);
        }
    }
    return {std::move(value), {}};
}

// All parts but the last form the type name: "A.B.C" asks for type "A.B" and member "C". The
// registry lookup decides which failure message is returned.
KorMemberPath::Result ReadStatic(const std::vector<std::string_view>& aParts) {
    if (aParts.size() < 2) {
        return Fail("Type  could not be found in any of the domain assemblies");
    }
    std::string typeName;
    for (std::size_t i = 0; i + 1 < aParts.size(); ++i) {
        if (i > 0) {
            typeName += '.';
        }
        typeName += aParts[i];
    }
    const auto& registry = Platform::ComponentRegistry::Instance();
    if (registry.FindComponent(typeName) == nullptr && registry.FindAsset(typeName) == nullptr) {
        return Fail("Type " + typeName + " could not be found in any of the domain assemblies");
    }
    return Fail("Type " + typeName + " has no static member " + std::string(aParts.back()));
}

}  // namespace

KorMemberPath::Result KorMemberPath::Read(std::string_view aStr, const Platform::Component* aObj) {
    const auto parts = KorNumberText::Split(aStr, '.');
    // This test has to come before typeid(*aObj), which throws std::bad_typeid for a null pointer
    // to a polymorphic type.
    if (aObj == nullptr) {
        return ReadStatic(parts);
    }
    const auto* type =
        Platform::ComponentRegistry::Instance().FindComponent(std::type_index(typeid(*aObj)));
    if (type == nullptr) {
        return Fail(std::string("Type ") + typeid(*aObj).name() + " is not described");
    }
    return Walk(*type->description, type->instance(const_cast<Platform::Component&>(*aObj)), parts);
}

KorMemberPath::Result KorMemberPath::Read(std::string_view aStr,
                                          const Platform::SettingsAsset& aObj) {
    const auto parts = KorNumberText::Split(aStr, '.');
    // The asset arrives by reference, so there is no null case and no lookup by type name here.
    const auto* type =
        Platform::ComponentRegistry::Instance().FindAsset(std::type_index(typeid(aObj)));
    if (type == nullptr) {
        return Fail(std::string("Type ") + typeid(aObj).name() + " is not described");
    }
    return Walk(*type->description, type->instance(const_cast<Platform::SettingsAsset&>(aObj)),
                parts);
}

void KorMemberPath::ReportError(const std::string& aMessage, std::string_view aPath) {
    // No call trace is available at run time; the path that failed stands in for it.
    Core::A::Error("EvalAsProperty error (" + aMessage + ")\n" + "at " + std::string(aPath),
                   "StringExtension");
}

}  // namespace Korvel::Extensions
