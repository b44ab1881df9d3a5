#pragma once

#include "platform/render/Image.h"

// The mask textures of the screen filters, drawn from formulas so that they are ours and
// can be remade: "VignettingTexture" and "BloodFadeTexture".

namespace Tools::FilterTextures {

constexpr int SIZE = 256;

/// Red: 1 in the middle falling to 0 toward the corners; green: soft lens-dirt spots;
/// blue 0, alpha 1.
[[nodiscard]] Platform::Image Vignetting();
/// Red: blood splatter; green: drips running down from the top; blue: veins; alpha: the
/// gloss of the blood.
[[nodiscard]] Platform::Image BloodFade();

}  // namespace Tools::FilterTextures
