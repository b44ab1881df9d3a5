#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/UiRect.h"

namespace Platform {

/// The two textures UI quads sample: the sprite atlas and the glyph atlas.
enum class UiTexture : std::uint8_t { Sprites, Glyphs };

/// A clip rectangle in root space; quads are cut to it when `enabled`.
struct UiClip {
    bool enabled = false;
    UiRect rect;
    friend bool operator==(const UiClip&, const UiClip&) = default;
};

/// What a widget needs to draw itself: its placement in root space, its alpha times its
/// ancestors', and the clip of the panels above it.
struct UiDrawState {
    glm::mat4 toRoot{1.0f};
    float alpha = 1.0f;
    UiClip clip;
};

struct UiVertex {
    glm::vec2 position;  // root space
    glm::vec2 uv;
    glm::vec4 color;  // straight (not premultiplied) RGBA, alpha included
};

/// A run of triangles with one texture and one clip rectangle.
struct UiDrawCommand {
    UiTexture texture;
    UiClip clip;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

/// The UI of one frame as textured, coloured quads in draw order (back to front).
/// Consecutive quads with the same texture and clip share one command.
class UiDrawList {
public:
    void Clear();
    /// Adds a quad from its corners in the widget's space (bottom-left, bottom-right,
    /// top-right, top-left), placed by `aState`. A quad wholly outside the clip, or
    /// invisible, is dropped.
    void AddQuad(const UiDrawState& aState, UiTexture aTexture,
                 const std::array<glm::vec2, 4>& aCorners, const UiRect& aUv,
                 const glm::vec4& aColor);
    /// An axis-aligned rectangle of the widget's space.
    void AddRect(const UiDrawState& aState, UiTexture aTexture, const UiRect& aRect,
                 const UiRect& aUv, const glm::vec4& aColor);

    [[nodiscard]] const std::vector<UiVertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return _indices; }
    [[nodiscard]] const std::vector<UiDrawCommand>& Commands() const { return _commands; }
    [[nodiscard]] std::size_t QuadCount() const { return _vertices.size() / 4; }

    /// The screen's size in root units (the projection of the list).
    glm::vec2 size{0.0f};

private:
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiDrawCommand> _commands;
};

}  // namespace Platform
