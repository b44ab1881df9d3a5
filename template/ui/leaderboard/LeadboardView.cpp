/*
 * Runs the leaderboard screen's opening and closing, its Next button and the choice of flag
 * sprites. `Show` and `Hide` start fades and return at once; the tween members keep them, so that
 * a later call can kill what is still running before it starts its own. Opening goes from dimming
 * to popup and closing the other way, half a second each. Flags are looked up in `availableFlags`,
 * whose order counts, since its first entry is the fallback.
 */
#include "template/ui/leaderboard/LeadboardView.h"

#include "framework/utils/KorRandom.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/sdk/AppInfo.h"
#include "platform/ui/Sprite.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"
#include "template/ui/leaderboard/LeadboardList.h"

namespace Tovrik {

void LeadboardView::Show() {
    AddHandlers();
    Active(true);
    if (UIButtonTrigger* next = btnNext.Get()) {
        _tweenNext.Kill();
        // The button is off at each opening and comes back through `ShowNextButton`.
        next->Active(false);
    }
    // Needed when the view reopens while closing: the fade started by `Hide` deactivates the view
    // on completion, which would close a view just shown again.
    _tweenFadeAlpha.Kill();
    if (Platform::Sprite* dim = fade.Get()) {
        _tweenFadeAlpha = UISpriteExtension::DoAlpha(*dim, 0.0f, FADE_ALPHA, DURATION)
                              .SetEase(Platform::Ease::OutSine);
    }
    _tweenPopupAlpha.Kill();
    _tweenPopupScale.Kill();
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, 1.0f, DURATION)
                               .SetDelay(DURATION)
                               .SetEase(Platform::Ease::OutSine);
        _tweenPopupScale = UIWidgetExtension::DoScale(*panel, glm::vec3(POPUP_SCALE),
                                                      glm::vec3(1.0f), DURATION)
                               .SetDelay(DURATION)
                               .SetEase(Platform::Ease::OutBack);
    }
}

void LeadboardView::Hide() {
    // Handlers go first, so that Next is no longer heard while the screen fades.
    RemoveHandlers();
    _tweenPopupAlpha.Kill();
    _tweenPopupScale.Kill();
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, DURATION)
                               .SetEase(Platform::Ease::OutSine);
        _tweenPopupScale = UIWidgetExtension::DoScale(*panel, glm::vec3(POPUP_SCALE), DURATION)
                               .SetEase(Platform::Ease::InSine);
    }
    _tweenFadeAlpha.Kill();
    if (Platform::Sprite* dim = fade.Get()) {
        // The last tween to end, after 0.25 s of delay and 0.25 s of fade, so it carries the
        // deactivation; the popup's own tweens are done by then.
        _tweenFadeAlpha = UISpriteExtension::DoAlpha(*dim, 0.0f, DURATION)
                              .SetDelay(DURATION)
                              .SetEase(Platform::Ease::InSine)
                              .OnComplete([this] { Active(false); });
    } else {
        Active(false);
    }
}

void LeadboardView::ShowNextButton(bool aVisible) {
    UIButtonTrigger* next = btnNext.Get();
    if (next == nullptr) {
        return;
    }
    // A fade-out still running would switch the button off when it completes, even after a newer
    // call to show it.
    _tweenNext.Kill();
    if (aVisible) {
        next->Active(true);
        _tweenNext = UIButtonTriggerExtension::DoAlpha(*next, 0.0f, 1.0f, DURATION)
                         .SetEase(Platform::Ease::OutSine);
    } else {
        _tweenNext = UIButtonTriggerExtension::DoAlpha(*next, 0.0f, DURATION)
                         .SetEase(Platform::Ease::InSine)
                         .OnComplete([next] { next->Active(false); });
    }
}

std::string LeadboardView::GetRandomFlag() const {
    if (availableFlags.empty()) {
        return {};
    }
    // With 5 entries the bounds are 0 and 4; an empty table has returned above, as its upper bound
    // would be -1.
    const int index =
        Korvel::Utils::KorRandom::Range(0, static_cast<int>(availableFlags.size()) - 1);
    return availableFlags[static_cast<std::size_t>(index)].spriteName;
}

std::string LeadboardView::GetLocationFlag() const {
    return FlagOf(LanguageFlagOf(Platform::AppInfo::SystemLanguage()));
}

std::string LeadboardView::FlagOf(LanguageFlag aLanguage) const {
    for (const FlagItem& item : availableFlags) {
        if (item.language == aLanguage) {
            return item.spriteName;
        }
    }
    return availableFlags.empty() ? std::string() : availableFlags.front().spriteName;
}

void LeadboardView::SubscribeHandlers() {
    if (UIButtonTrigger* next = btnNext.Get()) {
        next->EventClick.Subscribe<&LeadboardView::NextHandler>(*this);
    }
}

// Mirrors `SubscribeHandlers` with the same method and object; a handler added there has to be
// removed here too.
void LeadboardView::UnsubscribeHandlers() {
    if (UIButtonTrigger* next = btnNext.Get()) {
        next->EventClick.Unsubscribe<&LeadboardView::NextHandler>(*this);
    }
}

void LeadboardView::Describe(Platform::TypeBuilder<LeadboardView>& aType) {
    aType.Name("LeadboardView")
        .Inherit<UIView>()
        .Field("fade", &LeadboardView::fade)
        .Field("popup", &LeadboardView::popup)
        .Field("list", &LeadboardView::list)
        .Field("availableFlags", &LeadboardView::availableFlags)
        .Field("btnNext", &LeadboardView::btnNext);
}

}  // namespace Tovrik
