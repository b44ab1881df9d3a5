/*
 * Makes round outlines as point lists and works out the normals and the validity check for any
 * outline. The closed flag decides whether the last point has an edge back to the first, and
 * Normals and IsUsable both depend on it.
 */
#include "platform/splines/CrossSection.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Platform {

CrossSection CrossSection::Circle(float aRadius, int aSides) {
    CrossSection section;
    const int sides = std::max(aSides, 3);
    // The first point is not repeated at the end, as the closed flag supplies the last edge: 4
    // sides give 0, 90, 180 and 270 degrees.
    for (int i = 0; i < sides; ++i) {
        const float angle =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        section.points.emplace_back(aRadius * std::cos(angle), aRadius * std::sin(angle));
    }
    section.closed = true;
    return section;
}

CrossSection CrossSection::Arc(float aRadius, int aSides, float aFromDegrees, float aToDegrees) {
    CrossSection section;
    const int sides = std::max(aSides, 1);
    // Both ends are included, so there is one point more than pieces: 2 pieces from 0 to 180
    // degrees give points at 0, 90 and 180.
    for (int i = 0; i <= sides; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sides);
        const float angle = glm::radians(aFromDegrees + (aToDegrees - aFromDegrees) * t);
        section.points.emplace_back(aRadius * std::cos(angle), aRadius * std::sin(angle));
    }
    section.closed = false;
    return section;
}

std::vector<glm::vec2> CrossSection::Normals() const {
    const std::size_t count = points.size();
    std::vector<glm::vec2> normals(count, glm::vec2(0.0f));
    auto edgeNormal = [&](std::size_t aFrom, std::size_t aTo) {
        const glm::vec2 edge = points[aTo] - points[aFrom];
        // The edge turned a quarter clockwise: an edge going up, (0, 1), gives (1, 0).
        const glm::vec2 normal(edge.y, -edge.x);
        const float length = glm::length(normal);
        return length > 0.0f ? normal / length : glm::vec2(0.0f);
    };
    // For an empty open outline count - 1 wraps round to a huge number; the count test in the loop
    // condition keeps the loop from running.
    const std::size_t edges = closed ? count : count - 1;
    for (std::size_t e = 0; e < edges && count >= 2; ++e) {
        const glm::vec2 normal = edgeNormal(e, (e + 1) % count);
        normals[e] += normal;
        normals[(e + 1) % count] += normal;
    }
    for (glm::vec2& normal : normals) {
        const float length = glm::length(normal);
        // Normals that cancel out, or a point without a usable edge, fall back to straight up.
        normal = length > 0.0f ? normal / length : glm::vec2(0.0f, 1.0f);
    }
    return normals;
}

bool CrossSection::IsUsable() const {
    const bool finite = std::all_of(points.begin(), points.end(), [](const glm::vec2& aPoint) {
        return std::isfinite(aPoint.x) && std::isfinite(aPoint.y);
    });
    return finite && points.size() >= (closed ? 3u : 2u);
}

}  // namespace Platform
