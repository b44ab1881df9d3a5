#pragma once

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"

namespace Platform {
class Label;
class Sprite;
class Widget;
}  // namespace Platform

namespace Tovrik {

class UIButtonTrigger;

/// What the two screens closing a level (debriefing, game over) share: a dimming
/// `background`, a header `top` and a central `popup`, with the same way in and out.
/// With H the view's height and h the header's, `top` rests at y = H/2 − h/2 + 10 and
/// waits out of sight at y = H/2 + h/2.
/// - `ShowTweens(alpha)`: background alpha 0 → `alpha` (0.25 s, out-sine); popup alpha
///   0 → 1 and scale 0.5 → 1 (0.25 s after 0.5 s, out-sine and out-back); header alpha
///   0 → 1 (0.5 s after 0.25 s, out-sine) while it slides down to rest (0.5 s, out-cubic).
/// - `Hide()`: the handlers go; background → 0 (0.25 s after 0.25 s, in-sine); popup alpha
///   → 0 (0.25 s, out-sine) and scale → 0.5 (0.25 s, in-sine); header alpha → 0 (0.25 s
///   after 0.25 s, in-sine) and up out of sight (0.5 s after 0.25 s, in-cubic), and then
///   the view deactivates.
/// Each tween kills the running one of its kind.
class LevelEndView : public UIView {
public:
    static constexpr float TOP_MARGIN = 10.0f;

    Platform::Ref<Platform::Widget> top;
    Platform::Ref<Platform::Widget> popup;
    Platform::Ref<Platform::Sprite> background;
    Platform::Ref<Platform::Label> lblLevel;

    void Hide();

    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;

    static void Describe(Platform::TypeBuilder<LevelEndView>& aType);

protected:
    static constexpr float BUTTON_FADE = 0.25f;

    void ShowTweens(float aBackgroundAlpha);
    /// A button of the screen in or out: true activates it and fades it in (0.25 s,
    /// out-sine); false fades it out (0.25 s, `aOutEase`) and then deactivates it.
    static void FadeButton(UIButtonTrigger* aButton, Platform::Tween& aTween, bool aVisible,
                           Platform::Ease aOutEase);

private:
    /// The header's resting and hidden heights for the view's current height.
    struct Places {
        float rest = 0.0f;
        float out = 0.0f;
    };
    [[nodiscard]] Places PlacesNow();

    Platform::Tween _tweenBgAlpha;
    Platform::Tween _tweenTopPosition;
    Platform::Tween _tweenTopAlpha;
    Platform::Tween _tweenPopupAlpha;
    Platform::Tween _tweenPopupScale;
};

}  // namespace Tovrik
