#pragma once

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Sprite;
}

namespace Tovrik {

class UIButtonTrigger;

/// One star of the rate-us panel, on an object that also carries a `UIButtonTrigger`:
/// a click raises `EventClick` with the star's `Index`. `SetActivity(true)` on an
/// unselected star pops the filled star in (alpha and scale 0 → 1), `false` on a
/// selected one pops it out and then deactivates it (0.25 s each, out-back).
class StarButton : public UIElement {
public:
    using StarButtonDelegate = Korvel::Event<int>;

    static constexpr float DURATION = 0.25f;

    StarButtonDelegate EventClick;
    Platform::Ref<Platform::Sprite> sprBackground;
    Platform::Ref<Platform::Sprite> sprStar;

    int Index = 0;
    bool IsSelected = false;

    void SetActivity(bool aActivity);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<StarButton>& aType);

private:
    void ClickHandler() { EventClick.Raise(Index); }

    Platform::Ref<UIButtonTrigger> _trigger;
    Platform::Tween _tweenScale;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
