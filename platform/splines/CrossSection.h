#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Platform {

template <class T>
class TypeBuilder;

/// A 2D outline swept along a spline: x to the frame's right, y to its up. A closed
/// outline (counter-clockwise) joins its last point to its first; an open one is a
/// strip such as a channel's floor. Normals point out of the outline's left-hand side
/// of travel, i.e. outward for a counter-clockwise outline.
struct CrossSection {
    std::vector<glm::vec2> points;
    bool closed = true;

    /// Circle of `aSides` points (at least 3), counter-clockwise from the right.
    [[nodiscard]] static CrossSection Circle(float aRadius, int aSides);
    /// Open arc from `aFromDegrees` to `aToDegrees` (counter-clockwise, 0 = right,
    /// 90 = up) in `aSides` pieces (at least 1).
    [[nodiscard]] static CrossSection Arc(float aRadius, int aSides, float aFromDegrees,
                                          float aToDegrees);

    /// Unit normal at each point: the mean of its edges' outward normals.
    [[nodiscard]] std::vector<glm::vec2> Normals() const;
    /// True when there are enough finite points to sweep (3 closed, 2 open).
    [[nodiscard]] bool IsUsable() const;

    static void Describe(TypeBuilder<CrossSection>& aType);
};

}  // namespace Platform
