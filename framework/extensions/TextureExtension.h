#pragma once

#include "framework/utils/KorRect.h"
#include "platform/render/Texture.h"

namespace Korvel::Extensions {

/// Rectangles from textures.
class TextureExtension {
public:
    /// A rectangle with its corner (`x`, `y`) at the point and the texture's size in pixels
    /// times `aScale`.
    [[nodiscard]] static Utils::KorRect GetRect(const Platform::Texture& aTexture, float aX,
                                                float aY, float aScale) {
        return {aX, aY, static_cast<float>(aTexture.Width()) * aScale,
                static_cast<float>(aTexture.Height()) * aScale};
    }
};

}  // namespace Korvel::Extensions
