#pragma once

namespace Platform {

/// Size in pixels of what the game draws into: the window's drawable area, the offscreen
/// image, or (without any GL) the default window size, so camera conversions always work.
class Surface {
public:
    static constexpr int DEFAULT_WIDTH = 414;
    static constexpr int DEFAULT_HEIGHT = 896;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    /// Set by the window on creation and resize; sizes below 1 are taken as 1.
    static void Resize(int aWidth, int aHeight);
    static void Reset();
};

}  // namespace Platform
