/*
 * Converts glm vectors and quaternions to text and back through two shared helpers: one joins
 * floats with blanks, the other splits a text and fills the caller's array. Each reader sizes its
 * array to the count it asks for and uses it only when the helper reports success, so a short text
 * never exposes unset floats.
 */
#include "framework/utils/KorVectorText.h"

#include <initializer_list>

#include "framework/utils/KorNumberText.h"

namespace Korvel::Utils {

namespace {

bool ReadFloats(std::string_view aText, int aCount, float* aOut) {
    const auto parts = KorNumberText::Split(aText, ' ');
    // Only a shortage is refused; surplus parts are ignored, so "1 2 3" read as two floats gives 1
    // and 2.
    if (static_cast<int>(parts.size()) < aCount) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        aOut[i] = KorNumberText::ParseFloat(parts[static_cast<std::size_t>(i)]);
    }
    return true;
}

std::string JoinFloats(std::initializer_list<float> aValues) {
    std::string text;
    for (float value : aValues) {
        if (!text.empty()) {
            text += ' ';
        }
        text += KorNumberText::FloatText(value);
    }
    return text;
}

}  // namespace

std::string KorVectorText::Vec2ToStr(glm::vec2 aValue) {
    return JoinFloats({aValue.x, aValue.y});
}

glm::vec2 KorVectorText::StrToVec2(std::string_view aValue) {
    float parts[2];
    return ReadFloats(aValue, 2, parts) ? glm::vec2(parts[0], parts[1]) : glm::vec2(0);
}

std::string KorVectorText::Vec3ToStr(glm::vec3 aValue) {
    return JoinFloats({aValue.x, aValue.y, aValue.z});
}

glm::vec3 KorVectorText::StrToVec3(std::string_view aValue) {
    float parts[3];
    return ReadFloats(aValue, 3, parts) ? glm::vec3(parts[0], parts[1], parts[2]) : glm::vec3(0);
}

std::string KorVectorText::QuatToStr(glm::quat aValue) {
    return JoinFloats({aValue.x, aValue.y, aValue.z, aValue.w});
}

glm::quat KorVectorText::StrToQuat(std::string_view aValue) {
    float parts[4];
    if (!ReadFloats(aValue, 4, parts)) {
        return glm::quat(1, 0, 0, 0);
    }
    // The text "0 0 0 1" has its 1 in parts[3], which becomes w and gives the identity.
    return glm::quat(parts[3], parts[0], parts[1], parts[2]);  // glm takes w first
}

}  // namespace Korvel::Utils
