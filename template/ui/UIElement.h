#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
class Widget;
}  // namespace Platform

namespace Tovrik {

/// Base of every view and of the small widgets views are made of: the widget on the
/// same object, its alpha, anchoring to another rectangle and activation. The widget and
/// transform are found once, on first use (`Initialize`).
class UIElement : public Platform::Component {
public:
    /// The widget on this object (initializes first); null when the object has none.
    [[nodiscard]] Platform::Widget* Widget();
    [[nodiscard]] float Alpha();
    void Alpha(float aAlpha);
    /// The last value given; setting also (de)activates the object.
    [[nodiscard]] virtual bool Active() const { return _active; }
    virtual void Active(bool aActive);

    /// Anchors the widget to `aObject` at the relative edges given, with offsets that
    /// centre a widget of the current size on `aPosition`.
    void SetAnchor(Platform::Transform& aObject, const glm::vec2& aPosition, float aLeft,
                   float aTop, float aRight, float aBottom);
    /// Anchors to `aObject`'s own edges, moved out by the offsets (left and bottom
    /// negative, right and top positive reach outside).
    void SetAnchor(Platform::Transform& aObject, float aLeft, float aTop, float aRight,
                   float aBottom);

    void Awake() override { Initialize(); }

    static void Describe(Platform::TypeBuilder<UIElement>& aType);

protected:
    /// Caches the transform and the widget; runs once.
    virtual void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

    Platform::Ref<Platform::Widget> _widget;
    Platform::Ref<Platform::Transform> _t;

private:
    bool _active = true;
    bool _isInitialized = false;
};

}  // namespace Tovrik
