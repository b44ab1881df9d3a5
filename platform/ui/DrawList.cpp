/*
 * Batches UI quads into one vertex array, one index array and a list of draw commands. AddRect
 * turns a rectangle into four corners for AddQuad, which fades, places and culls the quad before
 * appending it. The arrays grow together, so indices and command ranges stay consistent until
 * Clear empties them.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

namespace Platform {

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
}

void UiDrawList::AddQuad(const UiDrawState& aState, UiTexture aTexture,
                         const std::array<glm::vec2, 4>& aCorners, const UiRect& aUv,
                         const glm::vec4& aColor) {
    const glm::vec4 color{aColor.r, aColor.g, aColor.b, aColor.a * aState.alpha};
    if (color.a <= 0.0f) {
        return;
    }
    std::array<glm::vec2, 4> placed;
    UiRect bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec4 p = aState.toRoot * glm::vec4(aCorners[i], 0.0f, 1.0f);
        placed[i] = {p.x, p.y};
        bounds = {std::min(bounds.left, p.x), std::min(bounds.bottom, p.y),
                  std::max(bounds.right, p.x), std::max(bounds.top, p.y)};
    }
    // The test uses the bounding box, so a rotated quad may pass although none of it shows. The
    // quad is stored whole; its clip travels in the command.
    if (aState.clip.enabled) {
        const UiRect overlap = bounds.Intersect(aState.clip.rect);
        if (overlap.Width() <= 0.0f || overlap.Height() <= 0.0f) {
            return;
        }
    }
    const glm::vec2 uvs[] = {
        {aUv.left, aUv.bottom}, {aUv.right, aUv.bottom}, {aUv.right, aUv.top}, {aUv.left, aUv.top}};
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < 4; ++i) {
        _vertices.push_back({placed[i], uvs[i], color});
    }
    // Two triangles share the diagonal from corner 0 to corner 2: with base 4 the indices are 4,
    // 5, 6 and 4, 6, 7.
    for (std::uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _indices.push_back(base + offset);
    }
    // Only the last command may grow, since joining an earlier one would change the draw order. A
    // new one starts at the six indices just pushed: with 18 stored, firstIndex is 12.
    if (_commands.empty() || _commands.back().texture != aTexture ||
        !(_commands.back().clip == aState.clip)) {
        _commands.push_back(
            {aTexture, aState.clip, static_cast<std::uint32_t>(_indices.size() - 6), 0});
    }
    _commands.back().indexCount += 6;
}

void UiDrawList::AddRect(const UiDrawState& aState, UiTexture aTexture, const UiRect& aRect,
                         const UiRect& aUv, const glm::vec4& aColor) {
    AddQuad(aState, aTexture,
            {glm::vec2{aRect.left, aRect.bottom}, glm::vec2{aRect.right, aRect.bottom},
             glm::vec2{aRect.right, aRect.top}, glm::vec2{aRect.left, aRect.top}},
            aUv, aColor);
}

}  // namespace Platform
