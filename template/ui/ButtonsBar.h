#pragma once

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Widget;
}

namespace Tovrik {

class UIButtonTrigger;

/// The in-game button bar: `Show()` slides `container` down from (0, 60, 0) and fades it
/// in, `Hide()` slides it back up and fades it out (0.25 s each, out-sine in, in-sine
/// out), deactivating the bar when the fade ends. A click on `btnRestart` while shown
/// raises `EventRestart`.
class ButtonsBar : public UIElement {
public:
    using ButtonsBarDelegate = Korvel::Event<>;

    static constexpr float SLIDE = 60.0f;
    static constexpr float DURATION = 0.25f;

    ButtonsBarDelegate EventRestart;
    Platform::Ref<Platform::Widget> container;
    Platform::Ref<UIButtonTrigger> btnRestart;

    void Show();
    void Hide();

    static void Describe(Platform::TypeBuilder<ButtonsBar>& aType);

private:
    void RestartHandler();

    Platform::Tween _tweenPosition;
    Platform::Tween _tweenAlpha;
    bool _isHasHandlers = false;
};

}  // namespace Tovrik
