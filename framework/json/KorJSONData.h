/*
 * Defines the scalar item of the tree, whose value is kept as text in the base class. The
 * constructors differ only in how they produce that text: several call the base setters, so an
 * item built from a number, vector or colour holds the same text as one assigned later.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json {

/// A scalar: its value is text; each constructor stores what the matching setter writes.
class KorJSONData final : public KorJSONItem {
public:
    explicit KorJSONData(std::string aValue) : KorJSONItem(KorJSONKind::Data) {
        _value.assign(aValue);
    }
    explicit KorJSONData(std::string_view aValue) : KorJSONItem(KorJSONKind::Data, aValue) {}
    // Without this overload a string literal would convert to `bool`, which C++ prefers over a
    // conversion to a string class. The pointer must not be null.
    explicit KorJSONData(const char* aValue) : KorJSONData(std::string(aValue)) {}
    explicit KorJSONData(int aValue) : KorJSONItem(KorJSONKind::Data, aValue) {}  // as `AsInt`
    explicit KorJSONData(float aValue) : KorJSONItem(KorJSONKind::Data) { AsFloat(aValue); }
    explicit KorJSONData(double aValue) : KorJSONItem(KorJSONKind::Data) { AsDouble(aValue); }
    explicit KorJSONData(bool aValue) : KorJSONItem(KorJSONKind::Data) { AsBool(aValue); }
    explicit KorJSONData(glm::vec2 aValue) : KorJSONItem(KorJSONKind::Data) { AsVector2(aValue); }
    explicit KorJSONData(glm::vec3 aValue) : KorJSONItem(KorJSONKind::Data) { AsVector3(aValue); }
    explicit KorJSONData(glm::quat aValue) : KorJSONItem(KorJSONKind::Data) {
        AsQuaternion(aValue);
    }
    explicit KorJSONData(glm::vec4 aColor) : KorJSONItem(KorJSONKind::Data) { AsColor(aColor); }
};

}  // namespace Korvel::Json
