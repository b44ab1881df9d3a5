#pragma once

namespace Platform {

class UiDrawList;

/// Draws the UI over the rendered frame: every live root's draw list, through the
/// renderer's overlay, with the sprite and glyph atlases as textures and each panel's
/// clip as a scissor rectangle.
class UiGlRenderer {
public:
    /// Hands the UI to the renderer as its overlay (once; the root does it when it wakes).
    static void Install();
    /// Draws one list over the bound framebuffer of `aWidth` × `aHeight` pixels.
    static void Draw(const UiDrawList& aList, int aWidth, int aHeight);
    /// Deletes the GL objects (before the context goes).
    static void Release();
};

}  // namespace Platform
