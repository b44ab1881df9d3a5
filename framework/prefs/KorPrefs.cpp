/*
 * Turns record fields into entries of the platform store and back through overloaded Write and
 * Read pairs, which the header's Serialize and Deserialize call for each listed field. Ints,
 * floats and bools go straight to Store, while the other types travel as text through WriteString
 * and ReadString. Each Read hands the field's present value to the store as the default, in the
 * same encoding that Write uses, so one decoding path serves both stored and absent keys. The two
 * halves of a pair must therefore change together.
 */
#include "framework/prefs/KorPrefs.h"

#include "framework/extensions/ColorExtension.h"
#include "framework/utils/KorNumberText.h"
#include "platform/store/Store.h"

namespace Korvel::Prefs {

using Platform::Store;
using Utils::KorNumberText;

namespace {

template <class T, class Text>
std::string Join(const std::vector<T>& aValues, char aSeparator, Text aText) {
    std::string joined;
    // The separator goes before each element but the first, so {1, 2, 3} with a space gives "1 2
    // 3", with nothing trailing that would split into an extra part.
    for (std::size_t i = 0; i < aValues.size(); ++i) {
        if (i > 0) {
            joined += aSeparator;
        }
        joined += aText(aValues[i]);
    }
    return joined;
}

// An empty text is an empty array (a plain split would give one empty part).
std::vector<std::string_view> Parts(std::string_view aText, char aSeparator) {
    if (aText.empty()) {
        return {};
    }
    return KorNumberText::Split(aText, aSeparator);
}

// Accepts exactly six or eight hex digits of either case and no "#": "FF8000" and "ff8000cc" pass,
// while "#FF8000" fails on its length of seven.
bool IsHexColour(std::string_view aText) {
    if (aText.size() != 6 && aText.size() != 8) {
        return false;
    }
    for (char c : aText) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

float KorPrefs::ParseFloat(std::string_view aValue) {
    return KorNumberText::ParseFloat(aValue);
}
double KorPrefs::ParseDouble(std::string_view aValue) {
    return KorNumberText::ParseDouble(aValue);
}

void KorPrefs::WriteString(std::string_view aKey, std::string_view aValue) {
    Store::SetString(aKey, aValue);
}

std::string KorPrefs::ReadString(std::string_view aKey, std::string_view aDefault) {
    return Store::GetString(aKey, aDefault);
}

void KorPrefs::Write(std::string_view aKey, const std::string& aValue) {
    WriteString(aKey, aValue);
}
void KorPrefs::Read(std::string_view aKey, std::string& aValue) {
    aValue = ReadString(aKey, aValue);
}
void KorPrefs::Write(std::string_view aKey, int aValue) {
    Store::SetInt(aKey, aValue);
}
void KorPrefs::Read(std::string_view aKey, int& aValue) {
    aValue = Store::GetInt(aKey, aValue);
}
void KorPrefs::Write(std::string_view aKey, float aValue) {
    Store::SetFloat(aKey, aValue);
}
void KorPrefs::Read(std::string_view aKey, float& aValue) {
    aValue = Store::GetFloat(aKey, aValue);
}
void KorPrefs::Write(std::string_view aKey, bool aValue) {
    Store::SetInt(aKey, aValue ? 1 : 0);
}
void KorPrefs::Read(std::string_view aKey, bool& aValue) {
    // The current bool is passed as 1 or 0 to match the stored kind. A stored 2 reads as true, 0
    // and -1 as false.
    aValue = Store::GetInt(aKey, aValue ? 1 : 0) > 0;
}

void KorPrefs::Write(std::string_view aKey, glm::vec2 aValue) {
    WriteString(aKey, Vec2ToStr(aValue));
}
void KorPrefs::Read(std::string_view aKey, glm::vec2& aValue) {
    aValue = StrToVec2(ReadString(aKey, Vec2ToStr(aValue)));
}
void KorPrefs::Write(std::string_view aKey, glm::vec3 aValue) {
    WriteString(aKey, Vec3ToStr(aValue));
}
void KorPrefs::Read(std::string_view aKey, glm::vec3& aValue) {
    aValue = StrToVec3(ReadString(aKey, Vec3ToStr(aValue)));
}
void KorPrefs::Write(std::string_view aKey, glm::quat aValue) {
    WriteString(aKey, QuatToStr(aValue));
}
void KorPrefs::Read(std::string_view aKey, glm::quat& aValue) {
    aValue = StrToQuat(ReadString(aKey, QuatToStr(aValue)));
}

void KorPrefs::Write(std::string_view aKey, glm::vec4 aValue) {
    WriteString(aKey, Extensions::ColorExtension::ToHex(aValue, false));
}

void KorPrefs::Read(std::string_view aKey, glm::vec4& aValue) {
    const std::string text = ReadString(aKey, Extensions::ColorExtension::ToHex(aValue, false));
    // The written form has no "#", which the colour-from-text conversion needs; alpha is
    // not written, so the field keeps its own.
    if (IsHexColour(text)) {
        const glm::vec4 read = Extensions::ColorExtension::ToColor("#" + text);
        // Six digits carry no alpha, so "FF8000" replaces red, green and blue and a field alpha of
        // 0.3 stays 0.3. Eight digits bring their own alpha.
        aValue = {read.r, read.g, read.b, text.size() == 8 ? read.a : aValue.a};
    } else {
        // Text in any other form goes to the conversion unchanged, and here its result replaces
        // the alpha as well.
        aValue = Extensions::ColorExtension::ToColor(text);
    }
}

void KorPrefs::Write(std::string_view aKey, const std::vector<float>& aValue) {
    WriteString(
        aKey, Join(aValue, ' ', [](float aElement) { return KorNumberText::FloatText(aElement); }));
}

void KorPrefs::Read(std::string_view aKey, std::vector<float>& aValue) {
    // The text is kept in a local because the parts below are views, which need the characters
    // alive for the whole loop.
    const std::string text = ReadString(
        aKey, Join(aValue, ' ', [](float aElement) { return KorNumberText::FloatText(aElement); }));
    std::vector<float> read;
    for (std::string_view part : Parts(text, ' ')) {
        read.push_back(KorNumberText::ParseFloat(part));
    }
    // The field is replaced as a whole: elements it held before do not survive next to the ones
    // read, and its length becomes that of the stored list.
    aValue = std::move(read);
}

void KorPrefs::Write(std::string_view aKey, const std::vector<int>& aValue) {
    WriteString(aKey,
                Join(aValue, ' ', [](int aElement) { return KorNumberText::IntText(aElement); }));
}

void KorPrefs::Read(std::string_view aKey, std::vector<int>& aValue) {
    const std::string text = ReadString(
        aKey, Join(aValue, ' ', [](int aElement) { return KorNumberText::IntText(aElement); }));
    std::vector<int> read;
    for (std::string_view part : Parts(text, ' ')) {
        // A part that is not an integer becomes 0 instead of being skipped, so later elements keep
        // their positions: "4 x 6" gives {4, 0, 6}.
        read.push_back(KorNumberText::TryParseInt(part).value_or(0));
    }
    aValue = std::move(read);
}

void KorPrefs::Write(std::string_view aKey, const std::vector<std::string>& aValue) {
    // Strings are joined by a bar where numbers use a space, so an element may contain spaces.
    WriteString(aKey, Join(aValue, '|', [](const std::string& aElement) { return aElement; }));
}

void KorPrefs::Read(std::string_view aKey, std::vector<std::string>& aValue) {
    const std::string text =
        ReadString(aKey, Join(aValue, '|', [](const std::string& aElement) { return aElement; }));
    std::vector<std::string> read;
    for (std::string_view part : Parts(text, '|')) {
        // Each part is copied into a string of its own, since the views end with the local text.
        read.emplace_back(part);
    }
    aValue = std::move(read);
}

}  // namespace Korvel::Prefs
