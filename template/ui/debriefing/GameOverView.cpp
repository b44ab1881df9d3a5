/*
 * Displays the failed-level screen, turns clicks on its two buttons into the events
 * GameOverController listens to, and fades either button on request. Show() adds the click
 * handlers, and the inherited Hide() removes them. Each button has a tween of its own, so fading
 * one does not cut the other short.
 */
#include "template/ui/debriefing/GameOverView.h"

#include <string>

#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Label.h"
#include "template/ui/UIButtonTrigger.h"

namespace Tovrik {

void GameOverView::LevelValue(int aValue) {
    _levelValue = aValue;
    if (Platform::Label* label = lblLevel.Get()) {
        label->Text("level " + std::to_string(aValue));
    }
}

void GameOverView::Show() {
    AddHandlers();
    Active(true);
    // An earlier fade-out leaves the button at alpha 0 and inactive, so both are set back here.
    if (UIButtonTrigger* button = btnRestart.Get()) {
        button->Alpha(1.0f);
        button->Active(true);
    }
    ShowTweens(BACKGROUND_ALPHA);
}

void GameOverView::ShowSkipButton(bool aValue) {
    // The ease passed here governs the fade-out alone; on the way in FadeButton() uses OutSine.
    FadeButton(btnSkip.Get(), _tweenSkipAlpha, aValue, Platform::Ease::InSine);
}

void GameOverView::ShowRestartButton(bool aValue) {
    FadeButton(btnRestart.Get(), _tweenRestartAlpha, aValue, Platform::Ease::InSine);
}

void GameOverView::SubscribeHandlers() {
    if (UIButtonTrigger* button = btnRestart.Get()) {
        button->EventClick.Subscribe<&GameOverView::RestartHandler>(*this);
    }
    if (UIButtonTrigger* button = btnSkip.Get()) {
        button->EventClick.Subscribe<&GameOverView::SkipHandler>(*this);
    }
}

// Must stay the mirror image of SubscribeHandlers(): a pair missing here would leave the button
// calling this view after the handlers are meant to be gone.
void GameOverView::UnsubscribeHandlers() {
    if (UIButtonTrigger* button = btnRestart.Get()) {
        button->EventClick.Unsubscribe<&GameOverView::RestartHandler>(*this);
    }
    if (UIButtonTrigger* button = btnSkip.Get()) {
        button->EventClick.Unsubscribe<&GameOverView::SkipHandler>(*this);
    }
}

void GameOverView::Describe(Platform::TypeBuilder<GameOverView>& aType) {
    aType.Name("GameOverView")
        .Inherit<LevelEndView>()
        .Field("btnRestart", &GameOverView::btnRestart)
        .Field("btnSkip", &GameOverView::btnSkip);
}

}  // namespace Tovrik
