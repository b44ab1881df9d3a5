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

/// The one-line notice that comes and goes by itself (about 2 s): `container` fades in
/// (0.25 s, out-sine) while rising from (0, −100, 0) to rest over 1.5 s, then drifts up
/// to (0, 25, 0) (0.25 s, in-sine) while fading out (0.25 s); then `EventComplete`. A
/// `Show()` while a notice runs does nothing: the running one shows whatever text is in
/// `description` by then. It never queues.
class PopupNotifyView : public UIView {
public:
    using PopupNotifyViewDelegate = Korvel::Event<>;

    static constexpr float FADE = 0.25f;
    static constexpr float RISE = 1.5f;
    static constexpr float START_Y = -100.0f;
    static constexpr float END_Y = 25.0f;

    PopupNotifyViewDelegate EventComplete;
    Platform::Ref<Platform::Label> description;
    Platform::Ref<Platform::Widget> container;

    [[nodiscard]] bool IsAnimate() const { return _isAnimate; }
    void Show();

    static void Describe(Platform::TypeBuilder<PopupNotifyView>& aType);

private:
    void RiseFinished();
    void FadeFinished();

    bool _isAnimate = false;
    Platform::Tween _tweenAlpha;
    Platform::Tween _tweenPosition;
};

}  // namespace Tovrik
