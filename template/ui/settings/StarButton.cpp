/*
 * Shows and hides the filled part of a rating star and passes on clicks from the button trigger on
 * the same object. The click leaves the state alone; whoever owns the row calls SetActivity, which
 * animates only real changes.
 */
#include "template/ui/settings/StarButton.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Sprite.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void StarButton::Awake() {
    UIElement::Awake();
    _trigger = Object().Get<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get()) {
        trigger->EventClick.Subscribe<&StarButton::ClickHandler>(*this);
    }
}

void StarButton::OnDestroy() {
    if (UIButtonTrigger* trigger = _trigger.Get()) {
        trigger->EventClick.Unsubscribe<&StarButton::ClickHandler>(*this);
    }
}

void StarButton::SetActivity(bool aActivity) {
    Platform::Sprite* star = sprStar.Get();
    if (star != nullptr && aActivity != IsSelected) {
        // The pop-out deactivates the sprite at its end, so it must be stopped before a new
        // pop-in, or a star selected again within 0.25 s would vanish.
        _tweenAlpha.Kill();
        _tweenScale.Kill();
        if (aActivity) {
            // The pop-out may have left the object inactive.
            star->Object().SetActive(true);
            _tweenAlpha = UISpriteExtension::DoAlpha(*star, 0.0f, 1.0f, DURATION)
                              .SetEase(Platform::Ease::OutBack);
            _tweenScale =
                UISpriteExtension::DoScale(*star, glm::vec3(0.0f), glm::vec3(1.0f), DURATION)
                    .SetEase(Platform::Ease::OutBack);
        } else {
            _tweenAlpha = UISpriteExtension::DoAlpha(*star, 1.0f, 0.0f, DURATION)
                              .SetEase(Platform::Ease::OutBack);
            _tweenScale =
                UISpriteExtension::DoScale(*star, glm::vec3(1.0f), glm::vec3(0.0f), DURATION)
                    .SetEase(Platform::Ease::OutBack)
                    .OnComplete([star] { star->Object().SetActive(false); });
        }
    }
    // Set at once, not when the animation ends, so a count taken right after a tap is correct. It
    // is set without a sprite too.
    IsSelected = aActivity;
}

void StarButton::Describe(Platform::TypeBuilder<StarButton>& aType) {
    aType.Name("StarButton")
        .Inherit<UIElement>()
        .Field("sprBackground", &StarButton::sprBackground)
        .Field("sprStar", &StarButton::sprStar);
}

}  // namespace Tovrik
