/*
 * Supplies the behaviour shared by every kind of item: text output, dotted queries and typed
 * access over the value text. The child operations are empty defaults that find nothing and
 * discard what they are given, so a kind with children overrides them. Typed getters convert the
 * text from `Value()` on each call. The setters format their argument and hand it to the virtual
 * `Value(std::string)`, so an override there sees every typed write.
 */
#include "framework/json/KorJSONItem.h"

#include <functional>

#include "framework/extensions/ColorExtension.h"
#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONFactory.h"
#include "framework/json/KorJSONObject.h"
#include "framework/json/KorJSONText.h"
#include "framework/utils/KorNumberText.h"
#include "framework/utils/KorVectorText.h"

namespace Korvel::Json {

using Extensions::ColorExtension;
using Utils::KorNumberText;
using Utils::KorVectorText;

namespace {

// True for empty text as well, so the caller has to check the length itself.
bool IsHexDigits(std::string_view aText) {
    for (char c : aText) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Hashes the address to agree with identity equality: two items with the same content are still
// different keys.
std::size_t KorJSONItem::GetHashCode() const {
    return std::hash<const void*>{}(this);
}

std::string KorJSONItem::ToString() const {
    std::string text;
    Detail::WriteCompact(*this, text);
    return text;
}

std::string KorJSONItem::Export(std::string_view aPrefix) const {
    std::string text;
    Detail::WriteIndented(*this, aPrefix, text);
    return text;
}

std::string KorJSONItem::Escape(std::string_view aText) {
    std::string text;
    Detail::AppendEscaped(aText, text);
    return text;
}

// The new scalar goes through the virtual `AddMember`, so an object stores it while an item
// without children simply drops it.
void KorJSONItem::Add(std::string_view aKey, std::string_view aValue) {
    AddMember(aKey, MakeItem<KorJSONData>(std::string(aValue)));
}

void KorJSONItem::AddMember(std::string_view, KorJSONItemPtr) {}
KorJSONItemPtr KorJSONItem::Remove(std::string_view) {
    return nullptr;
}
KorJSONItemPtr KorJSONItem::Remove(int) {
    return nullptr;
}
KorJSONItemPtr KorJSONItem::Remove(const KorJSONItemPtr&) {
    return nullptr;
}
KorJSONItemPtr KorJSONItem::Get(std::string_view) {
    return nullptr;
}
void KorJSONItem::Set(std::string_view, KorJSONItemPtr) {}
KorJSONItemPtr KorJSONItem::Get(int) {
    return nullptr;
}
void KorJSONItem::Set(int, KorJSONItemPtr) {}
KorJSONObjectPtr KorJSONItem::AsObject() {
    return nullptr;
}
KorJSONArrayPtr KorJSONItem::AsArray() {
    return nullptr;
}

// For "a.0.b" this calls `Get("a")`, then `Get(0)`, then `Get("b")`, each on the result of the
// step before.
KorJSONItemPtr KorJSONItem::Query(std::string_view aQuery) {
    KorJSONItemPtr current(this);
    for (std::string_view part : KorNumberText::Split(aQuery, '.')) {
        // A part that parses as an integer is never tried as a name: "7" asks an object for the
        // member at position 7, even if one is called "7".
        if (const auto index = KorNumberText::TryParseInt(part)) {
            current = current->Get(*index);
        } else {
            current = current->Get(part);
        }
        // An object answers an unknown name with a pending item, so the walk has to stop here,
        // before the next `Get` runs on that item.
        if (current == nullptr) {
            return nullptr;
        }
    }
    return current;
}

// Text that is not an integer gives 0, which the caller cannot tell from a stored "0".
int KorJSONItem::AsInt() const {
    return KorNumberText::TryParseInt(Value()).value_or(0);
}
void KorJSONItem::AsInt(int aValue) {
    Value(KorNumberText::IntText(aValue));
}
float KorJSONItem::AsFloat() const {
    return ParseFloat(Value());
}
void KorJSONItem::AsFloat(float aValue) {
    Value(KorNumberText::FloatText(aValue));
}
double KorJSONItem::AsDouble() const {
    return ParseDouble(Value());
}
void KorJSONItem::AsDouble(double aValue) {
    Value(KorNumberText::DoubleText(aValue));
}
// Text that does not parse as a bool reads as false.
bool KorJSONItem::AsBool() const {
    return KorNumberText::TryParseBool(Value()).value_or(false);
}
void KorJSONItem::AsBool(bool aValue) {
    Value(std::string(KorNumberText::BoolText(aValue)));
}

glm::vec2 KorJSONItem::AsVector2() const {
    return KorVectorText::StrToVec2(Value());
}
void KorJSONItem::AsVector2(glm::vec2 aValue) {
    Value(KorVectorText::Vec2ToStr(aValue));
}
glm::vec3 KorJSONItem::AsVector3() const {
    return KorVectorText::StrToVec3(Value());
}
void KorJSONItem::AsVector3(glm::vec3 aValue) {
    Value(KorVectorText::Vec3ToStr(aValue));
}
glm::quat KorJSONItem::AsQuaternion() const {
    return KorVectorText::StrToQuat(Value());
}
void KorJSONItem::AsQuaternion(glm::quat aValue) {
    Value(KorVectorText::QuatToStr(aValue));
}

glm::vec4 KorJSONItem::AsColor() const {
    const std::string text = Value();
    // The written form "RRGGBBAA" has no "#"; read it (and bare "RRGGBB") as hex so that
    // a written colour reads back as itself. Everything else takes the usual conversion.
    if ((text.size() == 8 || text.size() == 6) && IsHexDigits(text)) {
        // "FF8000" is converted as "#FF8000"; text of another length, or with a non-hex character,
        // goes unchanged to the call below.
        return ColorExtension::ToColor("#" + text);
    }
    return ColorExtension::ToColor(text);
}
void KorJSONItem::AsColor(glm::vec4 aValue) {
    Value(ColorExtension::ToHex(aValue, true));
}

float KorJSONItem::ParseFloat(std::string_view aValue) {
    return KorNumberText::ParseFloat(aValue);
}
double KorJSONItem::ParseDouble(std::string_view aValue) {
    return KorNumberText::ParseDouble(aValue);
}

}  // namespace Korvel::Json
