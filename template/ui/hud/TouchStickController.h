#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "template/ui/ViewController.h"
#include "template/ui/hud/TouchStickView.h"

namespace Tovrik {

/// The touch stick's controller: the view is made under the widget root without
/// anchoring and stays active. The lobby arms `OnTouch` to start a level on the next
/// touch anywhere; `EventTouch` (the view's) is raised on every touch. Setters return
/// the controller for chaining.
class TouchStickController final
    : public ViewController<TouchStickController, TouchStickView> {
public:
    static constexpr ViewPlacement VIEW{"UI/TouchStickView/TouchStickView", false, false};

    /// The one controller that injects the widget root itself rather than the game.
    static void InjectedMembers(Korvel::Inject::Members<TouchStickController>& aMembers) {
        aMembers.Property(&TouchStickController::UiRoot);
    }

    /// The view's touch and release, re-raised: every touch, every release of the owner.
    TouchStickView::TouchStickViewDelegate EventTouch;
    TouchStickView::TouchStickViewDelegate EventRelease;

    /// Disabling also resets the stick.
    TouchStickController& SetEnable(bool aEnable);
    /// Knob and base alpha to the view's `maxAlpha` (true) or 0 (false), over 0.1 s.
    TouchStickController& SetVisible(bool aVisible);
    TouchStickController& Reset();
    /// The one-shot callbacks of the next touch and release; an empty one clears it.
    TouchStickController& OnTouch(std::function<void()> aCallback);
    TouchStickController& OnRelease(std::function<void()> aCallback);

    void Show() override;
    void Hide() override;


    [[nodiscard]] glm::vec2 Direction() const;
    /// Degrees, atan2(y, x) of `Direction`.
    [[nodiscard]] float Angle() const;
    /// Knob distance / radius, 0..1.
    [[nodiscard]] float Force() const;
    [[nodiscard]] bool IsTouched() const;
    [[nodiscard]] float StickOffset() const;
    TouchStickController& StickOffset(float aOffset);

protected:
    void ViewCreated() override;
    void ViewRemoving() override;

private:
    void TouchHandler() { EventTouch.Raise(); }
    void ReleaseHandler() { EventRelease.Raise(); }
};

}  // namespace Tovrik
