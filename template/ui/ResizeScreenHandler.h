#pragma once

#include <glm/glm.hpp>

#include "core/engine/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
class UiRoot;
}  // namespace Platform

namespace Tovrik {

/// Tracks the screen's size for the views. After all per-frame updates, on the first
/// frame and whenever the screen's pixel size has changed since, it computes the screen
/// in the widget root's units, with H the root's active height:
///     width = ceil(H / screen height × screen width), height = ceil(H),
///     scale = width / defaultScreenWidth,
/// and raises `EventResized((width, height), scale)`. Until the first frame the values
/// are the design size (828 × 1792) and scale 1.
class ResizeScreenHandler : public Platform::Component {
public:
    using ResizeScreenHandlerDelegate = Korvel::Event<glm::vec2, float>;

    ResizeScreenHandlerDelegate EventResized;
    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;

    /// Subscribes `aCallback` to `EventResized`.
    void OnResizeEvent(ResizeScreenHandlerDelegate::Handler aCallback);
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Height() const { return _height; }
    [[nodiscard]] float Scale() const { return _scale; }

    void Awake() override;
    void LateUpdate() override;

    static void Describe(Platform::TypeBuilder<ResizeScreenHandler>& aType);

private:
    Platform::Ref<Platform::Transform> _t;
    Platform::Ref<Platform::UiRoot> _uiRoot;
    int _prevWidth = -1;
    int _prevHeight = -1;
    float _width = 828.0f;
    float _height = 1792.0f;
    float _scale = 1.0f;
};

}  // namespace Tovrik
