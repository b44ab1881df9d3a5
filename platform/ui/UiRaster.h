#pragma once

#include <glm/glm.hpp>

#include "platform/ui/SpriteAtlas.h"

namespace Platform {

class Font;
class UiDrawList;

/// Draws a UI draw list into an image on the CPU: the picture of the UI where no GPU is
/// at hand (headless screenshots) and the reference the GL path is checked against.
/// The list's `size` maps onto the whole image; textures are sampled nearest.
[[nodiscard]] UiImage RasterizeDrawList(const UiDrawList& aList, int aWidth, int aHeight,
                                        const glm::vec4& aBackground, const SpriteAtlas& aAtlas,
                                        const Font& aFont);

}  // namespace Platform
