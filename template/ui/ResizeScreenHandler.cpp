/*
 * Compares the screen's pixel size with the last one handled on each `LateUpdate` and, when it
 * differs, converts it to the widget root's units and notifies subscribers. `Awake` has to come
 * first, since it finds the root that the conversion needs.
 */
#include "template/ui/ResizeScreenHandler.h"

#include <cmath>

#include "core/logger/A.h"
#include "platform/input/Input.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRoot.h"

namespace Tovrik {

void ResizeScreenHandler::OnResizeEvent(ResizeScreenHandlerDelegate::Handler aCallback) {
    EventResized.Subscribe(aCallback);
}

void ResizeScreenHandler::Awake() {
    _uiRoot = Platform::World::FindFirst<Platform::UiRoot>();
    Korvel::Core::A::Assert(!_uiRoot, "Can't find UIRoot on the scene!");
    _t = &Transform();
    // No real size equals -1, so the first `LateUpdate` gets past the comparison even on a screen
    // of exactly the design size.
    _prevWidth = _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
}

void ResizeScreenHandler::LateUpdate() {
    const int screenWidth = Platform::Input::ScreenWidth();
    const int screenHeight = Platform::Input::ScreenHeight();
    if (screenWidth == _prevWidth && screenHeight == _prevHeight) {
        return;
    }
    const Platform::UiRoot* root = _uiRoot.Get();
    // Leaves before the previous size is stored, so the next frame tries again. It also keeps a
    // zero height out of the division.
    if (root == nullptr || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    // Kept as a double so the divisions below are not integer ones. For example, an active height
    // of 1792 on a 1170 × 2532 screen gives a width of 828.06, rounded up to 829, and a scale of
    // about 1.001.
    const double h = root->ActiveHeight();
    // The tolerance keeps an exact fit from rounding up by one, as the root's own size.
    _width = static_cast<float>(std::ceil(h / screenHeight * screenWidth - 1e-6));
    _height = static_cast<float>(std::ceil(h / screenHeight * screenHeight - 1e-6));
    _scale = _width / static_cast<float>(defaultScreenWidth);
    // Raised after the three fields are set, so a handler reading `Width()` or `Scale()` sees the
    // same values as its arguments.
    EventResized.Raise({_width, _height}, _scale);
    _prevWidth = screenWidth;
    _prevHeight = screenHeight;
}

void ResizeScreenHandler::Describe(Platform::TypeBuilder<ResizeScreenHandler>& aType) {
    aType.Name("ResizeScreenHandler")
        .Field("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth)
        .Field("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
}

}  // namespace Tovrik
