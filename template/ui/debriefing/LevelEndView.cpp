/*
 * Animates the way in and out that the level-closing screens share, and keeps the header in place
 * when the screen size changes. PlacesNow() supplies the header's two heights to UpdateVisual(),
 * ShowTweens() and Hide(), so they agree on where it rests. ShowTweens() leaves activating the
 * view to its caller, whereas Hide() deactivates it itself once the last tween ends. Missing
 * widgets are skipped one by one.
 */
#include "template/ui/debriefing/LevelEndView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

namespace {
// FADE and SLIDE serve as delays as well as durations, which is what chains the steps: the popup
// starts at 0.5 s, just as the header's slide ends. Changing one also moves the start of other
// tweens.
constexpr float FADE = 0.25f;
constexpr float SLIDE = 0.5f;
constexpr float HIDDEN_SCALE = 0.5f;
}  // namespace

LevelEndView::Places LevelEndView::PlacesNow() {
    Places places;
    Platform::Widget* own = Widget();
    const Platform::Widget* header = top.Get();
    if (own == nullptr || header == nullptr) {
        return places;
    }
    own->UpdateAnchors();  // the height follows the screen: read it laid out
    const float half = own->Height() / 2.0f;
    const float h = header->Height() / 2.0f;
    // With a view 1280 high and a header 200 high, rest = 640 − 100 + 10 = 550 and out = 640 + 100
    // = 740. At rest the header's upper edge is at 650, 10 beyond the view's edge at 640; when
    // out, its lower edge is exactly at 640.
    places.rest = half - h + TOP_MARGIN;
    places.out = half + h;
    return places;
}

void LevelEndView::UpdateVisual(glm::vec2 /*aScreenSize*/, float /*aScale*/) {
    if (Platform::Widget* header = top.Get()) {
        header->Transform().LocalPosition({0.0f, PlacesNow().rest, 0.0f});
    }
}

void LevelEndView::ShowTweens(float aBackgroundAlpha) {
    using Platform::Ease;
    if (Platform::Sprite* dim = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha = UISpriteExtension::DoAlpha(*dim, 0.0f, aBackgroundAlpha, FADE)
                            .SetEase(Ease::OutSine);
    }
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, 1.0f, FADE)
                               .SetDelay(SLIDE)
                               .SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale =
            UIWidgetExtension::DoScale(*panel, glm::vec3(HIDDEN_SCALE), glm::vec3(1.0f), FADE)
                .SetDelay(SLIDE)
                .SetEase(Ease::OutBack);
    }
    if (Platform::Widget* header = top.Get()) {
        const Places places = PlacesNow();
        _tweenTopAlpha.Kill();
        _tweenTopAlpha = UIWidgetExtension::DoAlpha(*header, 0.0f, 1.0f, SLIDE)
                             .SetDelay(FADE)
                             .SetEase(Ease::OutSine);
        // Killing the slide also stops a Hide() still under way, whose completion would otherwise
        // deactivate the view that has just been shown.
        _tweenTopPosition.Kill();
        _tweenTopPosition = UIWidgetExtension::DoPosition(*header, {0.0f, places.out, 0.0f},
                                                          {0.0f, places.rest, 0.0f}, SLIDE)
                                .SetEase(Ease::OutCubic);
    }
}

void LevelEndView::Hide() {
    using Platform::Ease;
    // The handlers go first, so clicks during the 0.75 s way out raise nothing. The tweens below
    // are given no start value and run from the current state, so hiding in the middle of the way
    // in does not jump.
    RemoveHandlers();
    if (Platform::Sprite* dim = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha =
            UISpriteExtension::DoAlpha(*dim, 0.0f, FADE).SetDelay(FADE).SetEase(Ease::InSine);
    }
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, FADE).SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = UIWidgetExtension::DoScale(*panel, glm::vec3(HIDDEN_SCALE), FADE)
                               .SetEase(Ease::InSine);
    }
    // Deactivation hangs on the header's slide, the last tween to end (0.25 + 0.5 = 0.75 s). With
    // no header nothing would trigger it, so the view goes at once, without waiting for the other
    // fades.
    Platform::Widget* header = top.Get();
    if (header == nullptr) {
        Active(false);
        return;
    }
    _tweenTopAlpha.Kill();
    _tweenTopAlpha =
        UIWidgetExtension::DoAlpha(*header, 0.0f, FADE).SetDelay(FADE).SetEase(Ease::InSine);
    _tweenTopPosition.Kill();
    _tweenTopPosition =
        UIWidgetExtension::DoPosition(*header, {0.0f, PlacesNow().out, 0.0f}, SLIDE)
            .SetDelay(FADE)
            .SetEase(Ease::InCubic)
            .OnComplete([this] { Active(false); });
}

void LevelEndView::FadeButton(UIButtonTrigger* aButton, Platform::Tween& aTween, bool aVisible,
                              Platform::Ease aOutEase) {
    if (aButton == nullptr) {
        return;
    }
    // `aTween` has to be the same tween at each call for a given button. Killing it stops an
    // unfinished fade-out, whose completion would deactivate a button that is being brought back.
    aTween.Kill();
    if (aVisible) {
        aButton->Active(true);
        aTween = UIButtonTriggerExtension::DoAlpha(*aButton, 0.0f, 1.0f, BUTTON_FADE)
                     .SetEase(Platform::Ease::OutSine);
    } else {
        aTween = UIButtonTriggerExtension::DoAlpha(*aButton, 0.0f, BUTTON_FADE)
                     .SetEase(aOutEase)
                     .OnComplete([aButton] { aButton->Active(false); });
    }
}

void LevelEndView::Describe(Platform::TypeBuilder<LevelEndView>& aType) {
    aType.Name("LevelEndView")
        .Inherit<UIView>()
        .Field("top", &LevelEndView::top)
        .Field("popup", &LevelEndView::popup)
        .Field("background", &LevelEndView::background)
        .Field("lblLevel", &LevelEndView::lblLevel);
}

}  // namespace Tovrik
