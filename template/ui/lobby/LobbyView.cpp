/*
 * Moves the lobby's two groups on and off the screen and passes the settings click on as an event.
 * Show, Hide and UpdateVisual all take their positions from PlacesNow, which measures the widgets
 * at the time of the call, so nothing is cached across a change of screen size. Each animated
 * property has a tween member of its own, killed before it is replaced, so that a Show and a Hide
 * close together do not drive the same widget at once.
 */
#include "template/ui/lobby/LobbyView.h"

#include <string>

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

// The number is kept even when the label is missing, so the getter stays right.
void LobbyView::CurrentLevel(int aLevel) {
    _currentLevel = aLevel;
    if (Platform::Label* label = lblLevel.Get()) {
        label->Text("Level " + std::to_string(aLevel));
    }
}

// Positions are measured from the view's centre. With a view 800 high and groups 100 high, half is
// 400 and the local h is 50: the top rests at 400 - 50 + 10 = 360 and hides at 450, the bottom
// rests at -400 + 50 - 20 = -370 and hides at -450. A missing group keeps zeros, which go unused
// because callers check the same reference first.
LobbyView::Places LobbyView::PlacesNow() {
    Places places{};
    Platform::Widget* own = Widget();
    if (own == nullptr) {
        return places;
    }
    own->UpdateAnchors();  // the height follows the screen: read it laid out
    const float half = own->Height() / 2.0f;
    if (const Platform::Widget* group = top.Get()) {
        const float h = group->Height() / 2.0f;
        places.topRest = half - h + TOP_MARGIN;
        places.topOut = half + h;
    }
    if (const Platform::Widget* group = bottom.Get()) {
        const float h = group->Height() / 2.0f;
        places.bottomRest = -half + h - BOTTOM_MARGIN;
        places.bottomOut = -half - h;
    }
    return places;
}

// Sets the resting places at once, without a tween, so the margins hold for the new height.
void LobbyView::UpdateVisual(glm::vec2 /*aScreenSize*/, float /*aScale*/) {
    const Places places = PlacesNow();
    if (Platform::Widget* group = top.Get()) {
        group->Transform().LocalPosition({0.0f, places.topRest, 0.0f});
    }
    if (Platform::Widget* group = bottom.Get()) {
        group->Transform().LocalPosition({0.0f, places.bottomRest, 0.0f});
    }
}

LobbyView& LobbyView::Show() {
    AddHandlers();
    Active(true);
    const Places places = PlacesNow();
    if (Platform::Widget* group = bottom.Get()) {
        _tweenBottom.Kill();
        _tweenBottom = UIWidgetExtension::DoPosition(*group, {0, places.bottomOut, 0},
                                                     {0, places.bottomRest, 0}, DURATION)
                           .SetEase(Platform::Ease::OutCubic);
    }
    if (Platform::Widget* group = top.Get()) {
        _tweenTop.Kill();
        _tweenTop = UIWidgetExtension::DoPosition(*group, {0, places.topOut, 0},
                                                  {0, places.topRest, 0}, DURATION)
                        .SetEase(Platform::Ease::OutCubic);
    }
    if (Platform::Widget* own = Widget()) {
        // A fade-out still running from Hide would deactivate the view on completion, just after
        // it was shown, so it has to end here.
        _tweenAlpha.Kill();
        _tweenAlpha =
            UIWidgetExtension::DoAlpha(*own, 0.0f, 1.0f, DURATION).SetEase(Platform::Ease::OutSine);
    }
    return *this;
}

// Handlers go first, so the settings button does not react while the view slides out. Only end
// values are passed to the tweens, whereas Show passes both ends.
LobbyView& LobbyView::Hide() {
    RemoveHandlers();
    const Places places = PlacesNow();
    if (Platform::Widget* group = bottom.Get()) {
        _tweenBottom.Kill();
        _tweenBottom = UIWidgetExtension::DoPosition(*group, {0, places.bottomOut, 0}, DURATION)
                           .SetEase(Platform::Ease::OutCubic);
    }
    if (Platform::Widget* group = top.Get()) {
        _tweenTop.Kill();
        _tweenTop = UIWidgetExtension::DoPosition(*group, {0, places.topOut, 0}, DURATION)
                        .SetEase(Platform::Ease::OutCubic);
    }
    Platform::Widget* own = Widget();
    // Without a widget there is no fade whose end could deactivate the view, so it happens at
    // once.
    if (own == nullptr) {
        Active(false);
        return *this;
    }
    _tweenAlpha.Kill();
    // The slides take the same DURATION as this fade, so deactivating at its end does not cut them
    // short.
    _tweenAlpha = UIWidgetExtension::DoAlpha(*own, 0.0f, DURATION)
                      .SetEase(Platform::Ease::OutCubic)
                      .OnComplete([this] { Active(false); });
    return *this;
}

void LobbyView::SubscribeHandlers() {
    if (UIButtonTrigger* button = btnSettings.Get()) {
        button->EventClick.Subscribe<&LobbyView::SettingsHandler>(*this);
    }
}

void LobbyView::UnsubscribeHandlers() {
    if (UIButtonTrigger* button = btnSettings.Get()) {
        button->EventClick.Unsubscribe<&LobbyView::SettingsHandler>(*this);
    }
}

// Relays the click, so a listener needs only the view and not its button.
void LobbyView::SettingsHandler() {
    EventSettings.Raise();
}

void LobbyView::Describe(Platform::TypeBuilder<LobbyView>& aType) {
    aType.Name("LobbyView")
        .Inherit<UIView>()
        .Field("top", &LobbyView::top)
        .Field("bottom", &LobbyView::bottom)
        .Field("lblLevel", &LobbyView::lblLevel)
        .Field("btnSettings", &LobbyView::btnSettings);
}

}  // namespace Tovrik
