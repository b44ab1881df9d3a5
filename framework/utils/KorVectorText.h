#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

namespace Korvel::Utils {

/// Vectors and rotations as blank-separated floats ("x y", "x y z", "x y z w"). Reading
/// splits at blanks; too few parts give the zero vector (identity rotation) and a part
/// that is not a number reads as 0.
class KorVectorText {
public:
    [[nodiscard]] static std::string Vec2ToStr(glm::vec2 aValue);
    [[nodiscard]] static glm::vec2 StrToVec2(std::string_view aValue);
    [[nodiscard]] static std::string Vec3ToStr(glm::vec3 aValue);
    [[nodiscard]] static glm::vec3 StrToVec3(std::string_view aValue);
    /// x, y, z, w in that order.
    [[nodiscard]] static std::string QuatToStr(glm::quat aValue);
    [[nodiscard]] static glm::quat StrToQuat(std::string_view aValue);
};

}  // namespace Korvel::Utils
