/*
 * Projects a world point through the camera and rescales it to overlay units measured from the
 * screen's centre.
 */
#include "template/ui/hud/OverlayCoordinates.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRoot.h"

namespace Tovrik {

glm::vec3 ConvertToUICoordinates(const Platform::Camera* aCamera, const Platform::UiRoot* aRoot,
                                 const glm::vec3& aWorldPosition) {
    const int screenWidth = Platform::Input::ScreenWidth();
    const int screenHeight = Platform::Input::ScreenHeight();
    // Also keeps the divisions by screenHeight below from meeting zero.
    if (aCamera == nullptr || aRoot == nullptr || screenWidth <= 0 || screenHeight <= 0) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 v = aCamera->WorldToViewportPoint(aWorldPosition);
    const double h = aRoot->ActiveHeight();
    // The tolerance keeps an exact fit from rounding up by one, as the screen-size tracker.
    const auto width = static_cast<float>(std::ceil(h / screenHeight * screenWidth - 1e-6));
    const auto height = static_cast<float>(std::ceil(h / screenHeight * screenHeight - 1e-6));
    // With an active height of 1792 on a 414 × 896 screen the width is 828, so viewport point
    // (0.75, 0.5) becomes (621 − 414, 896 − 896) = (207, 0).
    return {v.x * width - width / 2.0f, v.y * height - height / 2.0f, 0.0f};
}

}  // namespace Tovrik
