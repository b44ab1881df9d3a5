/*
 * Switches a pooled row on and off, places it for the current scroll and fades its two arrows. The
 * row keeps a base y, set through `Position`, and `SetScroll` adds the scroll to it, so the base
 * has to be stored first. Both arrows go through `ShowIndicator`, each with its own tween, which
 * is killed before a new fade begins.
 */
#include "template/ui/leaderboard/LeadboardRow.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void LeadboardRow::Awake() {
    UIElement::Awake();
    // Off until the list uses it; a row activated by `IsUsed` stays on.
    Object().SetActive(_isActive);
}

void LeadboardRow::IsUsed(bool aValue) {
    // Set before the object is activated: `Awake` applies this flag and would switch the row off
    // again if it still read false.
    _isActive = aValue;
    Object().SetActive(aValue);
}

float LeadboardRow::Height() {
    Platform::Widget* widget = Widget();
    return widget != nullptr ? widget->Height() : 0.0f;
}

void LeadboardRow::SetScroll(float aY) {
    Platform::Transform& transform = Transform();
    glm::vec3 position = transform.LocalPosition();
    // Computed from the stored base, not from the current y, so repeated calls don't add up: base
    // 280 and scroll -100 give 180 every time.
    position.y = _position + aY;
    transform.LocalPosition(position);
}

void LeadboardRow::HideIndicators() {
    _tweenUpIndicator.Kill();
    _tweenDownIndicator.Kill();
    for (Platform::Sprite* arrow : {sprUp.Get(), sprDown.Get()}) {
        if (arrow != nullptr) {
            arrow->Object().SetActive(false);
        }
    }
}

void LeadboardRow::ShowUpIndicator(bool aValue) {
    ShowIndicator(sprUp.Get(), _tweenUpIndicator, aValue);
}

void LeadboardRow::ShowDownIndicator(bool aValue) {
    ShowIndicator(sprDown.Get(), _tweenDownIndicator, aValue);
}

void LeadboardRow::ShowIndicator(Platform::Sprite* aArrow, Platform::Tween& aTween, bool aValue) {
    // Ends a running fade-out first, whose completion would otherwise switch off an arrow just
    // shown again.
    aTween.Kill();
    if (aArrow == nullptr) {
        return;
    }
    if (aValue) {
        aArrow->Object().SetActive(true);
        aTween = UISpriteExtension::DoAlpha(*aArrow, 1.0f, INDICATOR_DURATION)
                     .SetEase(Platform::Ease::OutSine);
    } else {
        Platform::Ref<Platform::Sprite> arrow(aArrow);
        aTween = UISpriteExtension::DoAlpha(*aArrow, 0.0f, INDICATOR_DURATION)
                     .SetEase(Platform::Ease::OutSine)
                     .OnComplete([arrow] {
                         if (Platform::Sprite* sprite = arrow.Get()) {
                             sprite->Object().SetActive(false);
                         }
                     });
    }
}

void LeadboardRow::Describe(Platform::TypeBuilder<LeadboardRow>& aType) {
    aType.Name("LeadboardRow")
        .Inherit<UIElement>()
        .Field("sprFlag", &LeadboardRow::sprFlag)
        .Field("lblName", &LeadboardRow::lblName)
        .Field("lblPlace", &LeadboardRow::lblPlace)
        .Field("sprUp", &LeadboardRow::sprUp)
        .Field("sprDown", &LeadboardRow::sprDown);
}

}  // namespace Tovrik
