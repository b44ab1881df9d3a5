#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"

namespace Platform {
class Sprite;
class Widget;
}  // namespace Platform

namespace Tovrik {

class UIButtonTrigger;

/// The modal panel the settings and rate-us views share: a dimming `background`, a
/// `popup` that pops up in the middle and a `top` title that drops in from above the
/// screen. With H the view's height and h the top's, the top rests at
/// y = H/2 − h/2 + 10 and hides at y = H/2 + h/2.
///  - `Show()`: subscribe; activate; the main button at alpha 1 and active; background
///    0 → 0.75 (0.25 s, out-sine); after 0.25 s popup alpha 0 → 1 (0.25 s, out-sine) and
///    scale 0.5 → 1 (0.25 s, out-back), top alpha 0 → 1 (0.5 s, out-sine); top drops to
///    rest (0.5 s, out-cubic).
///  - `Hide()`: unsubscribe; popup alpha → 0 (0.25 s, out-sine) and scale → 0.5 (0.25 s,
///    in-sine); after 0.1 s background → 0 and top alpha → 0 (0.25 s, in-sine) and top
///    up to its hiding place (0.5 s, in-cubic), which deactivates the view.
class PopupPanelView : public UIView {
public:
    static constexpr float DIM_ALPHA = 0.75f;
    static constexpr float FADE = 0.25f;
    static constexpr float DROP = 0.5f;
    static constexpr float HIDE_DELAY = 0.1f;
    static constexpr float POPUP_HIDDEN_SCALE = 0.5f;
    static constexpr float TOP_MARGIN = 10.0f;

    Platform::Ref<Platform::Widget> top;
    Platform::Ref<Platform::Widget> popup;
    Platform::Ref<Platform::Sprite> background;

    virtual void Show();
    virtual void Hide();
    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;

    static void Describe(Platform::TypeBuilder<PopupPanelView>& aType);

protected:
    /// The button that is shown with the panel (close, rate).
    [[nodiscard]] virtual UIButtonTrigger* MainButton() const = 0;

private:
    [[nodiscard]] float TopRestY();
    [[nodiscard]] float TopHiddenY();

    Platform::Tween _tweenBgAlpha;
    Platform::Tween _tweenTopPosition;
    Platform::Tween _tweenTopAlpha;
    Platform::Tween _tweenPopupAlpha;
    Platform::Tween _tweenPopupScale;
};

}  // namespace Tovrik
