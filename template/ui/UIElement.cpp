/*
 * Gives views the widget on their own object and builds alpha and anchoring on it. Access goes
 * through `Widget()`, which initializes first, so these methods also work before `Awake`; without
 * a widget, reading alpha gives 0 and the setters do nothing. Activation acts on the scene object
 * and needs no widget.
 */
#include "template/ui/UIElement.h"

#include <cmath>

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace Tovrik {

void UIElement::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Set whether or not a widget is found, so one added to the object later is not picked up.
    _isInitialized = true;
    _t = &Transform();
    _widget = Object().Get<Platform::Widget>();
}

Platform::Widget* UIElement::Widget() {
    Initialize();
    return _widget.Get();
}

float UIElement::Alpha() {
    Platform::Widget* widget = Widget();
    return widget != nullptr ? widget->Alpha() : 0.0f;
}

void UIElement::Alpha(float aAlpha) {
    if (Platform::Widget* widget = Widget()) {
        widget->Alpha(aAlpha);
    }
}

void UIElement::Active(bool aActive) {
    _active = aActive;
    Object().SetActive(aActive);
}

void UIElement::SetAnchor(Platform::Transform& aObject, const glm::vec2& aPosition, float aLeft,
                          float aTop, float aRight, float aBottom) {
    Platform::Widget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    const float w = widget->Width();
    const float h = widget->Height();
    // `lround` takes halves away from zero: a width of 5 centred on 0 gives offsets -3 and 3, one
    // unit wider than the widget.
    const auto round = [](float aValue) { return static_cast<int>(std::lround(aValue)); };
    // Takes pairs of relative edge and offset in the order left, bottom, right, top, which differs
    // from this method's own order. A 100 × 40 widget centred on (10, 5) gets the offsets -40,
    // -15, 60 and 25.
    widget->SetAnchor(aObject, aLeft, round(aPosition.x - w / 2), aBottom,
                      round(aPosition.y - h / 2), aRight, round(aPosition.x + w / 2), aTop,
                      round(aPosition.y + h / 2));
}

void UIElement::SetAnchor(Platform::Transform& aObject, float aLeft, float aTop, float aRight,
                          float aBottom) {
    if (Platform::Widget* widget = Widget()) {
        const auto round = [](float aValue) { return static_cast<int>(std::lround(aValue)); };
        // Bottom and top change places here to match the widget's order.
        widget->SetAnchor(aObject, round(aLeft), round(aBottom), round(aRight), round(aTop));
    }
}

void UIElement::Describe(Platform::TypeBuilder<UIElement>& aType) {
    aType.Name("UIElement");
}

}  // namespace Tovrik
