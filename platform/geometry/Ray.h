#pragma once

#include <glm/glm.hpp>

namespace Platform {

/// A half-line: `origin` plus any non-negative multiple of the unit `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    [[nodiscard]] glm::vec3 GetPoint(float aDistance) const {
        return origin + direction * aDistance;
    }
};

}  // namespace Platform
