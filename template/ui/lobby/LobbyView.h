#pragma once

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"

namespace Platform {
class Label;
class Widget;
}  // namespace Platform

namespace Tovrik {

class UIButtonTrigger;

/// The lobby: the level badge and the settings button in `top`, the tap hint in
/// `bottom`. With H the view's height and h a group's, the groups rest at
/// y = H/2 − h/2 + 10 (`top`) and y = −H/2 + h/2 − 20 (`bottom`). `Show` slides both in
/// from just beyond their edges and fades the view in (0.5 s, out-cubic slides, out-sine
/// fade); `Hide` slides them back out and fades (0.5 s, out-cubic), deactivating the view
/// when the fade ends. A click on `btnSettings` while shown raises `EventSettings`.
class LobbyView : public UIView {
public:
    using LobbyViewDelegate = Korvel::Event<>;

    static constexpr float DURATION = 0.5f;
    static constexpr float TOP_MARGIN = 10.0f;
    static constexpr float BOTTOM_MARGIN = 20.0f;

    LobbyViewDelegate EventSettings;
    Platform::Ref<Platform::Widget> top;
    Platform::Ref<Platform::Widget> bottom;
    Platform::Ref<Platform::Label> lblLevel;
    Platform::Ref<UIButtonTrigger> btnSettings;

    [[nodiscard]] int CurrentLevel() const { return _currentLevel; }
    /// Stores the number and writes "Level N" on the badge.
    void CurrentLevel(int aLevel);

    LobbyView& Show();
    LobbyView& Hide();

    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;

    static void Describe(Platform::TypeBuilder<LobbyView>& aType);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    /// Resting and hidden heights of the groups for the view's current height.
    struct Places {
        float topRest, topOut, bottomRest, bottomOut;
    };
    [[nodiscard]] Places PlacesNow();
    void SettingsHandler();

    int _currentLevel = 0;
    Platform::Tween _tweenTop;
    Platform::Tween _tweenBottom;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
