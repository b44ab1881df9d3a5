#pragma once

#include <string>
#include <vector>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"
#include "template/ui/leaderboard/LanguageFlag.h"

namespace Platform {
class Sprite;
class Widget;
}  // namespace Platform

namespace Tovrik {

class LeadboardList;
class UIButtonTrigger;

/// The leaderboard screen: a dimming `fade`, the `popup` panel with the `list`, and the
/// Next button, which appears once the player's move is over. `Show()` fades the dimming
/// in (0 → 0.75) and, 0.25 s later, the popup (alpha 0 → 1, out-sine; scale 0.5 → 1,
/// out-back); `Hide()` fades the popup out and shrinks it, and the dimming 0.25 s later,
/// then deactivates the view, so that no transparent layer stays over the next screen. A
/// click on Next while shown raises `EventNext`. All fades take 0.25 s. The flag table
/// `availableFlags` names the sprite of each language.
class LeadboardView : public UIView {
public:
    using LeadboardViewDelegate = Korvel::Event<>;

    static constexpr float DURATION = 0.25f;
    static constexpr float FADE_ALPHA = 0.75f;
    static constexpr float POPUP_SCALE = 0.5f;

    LeadboardViewDelegate EventNext;
    Platform::Ref<Platform::Sprite> fade;
    Platform::Ref<Platform::Widget> popup;
    Platform::Ref<LeadboardList> list;
    std::vector<FlagItem> availableFlags;
    Platform::Ref<UIButtonTrigger> btnNext;

    void Show();
    void Hide();
    /// true: the button on, its alpha 0 → 1 (out-sine); false: to 0 (in-sine), then off.
    void ShowNextButton(bool aVisible);

    /// The sprite of a random entry of the table; "" when it is empty.
    [[nodiscard]] std::string GetRandomFlag() const;
    /// The sprite of the device language's flag (`FlagOf` the system language).
    [[nodiscard]] std::string GetLocationFlag() const;
    /// The sprite of the first entry for `aLanguage`, else of entry 0; "" when the table
    /// is empty.
    [[nodiscard]] std::string FlagOf(LanguageFlag aLanguage) const;

    static void Describe(Platform::TypeBuilder<LeadboardView>& aType);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void NextHandler() { EventNext.Raise(); }

    Platform::Tween _tweenFadeAlpha;
    Platform::Tween _tweenPopupAlpha;
    Platform::Tween _tweenPopupScale;
    Platform::Tween _tweenNext;
};

}  // namespace Tovrik
