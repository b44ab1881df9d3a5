/*
 * Presents the crystals and buttons of the completed level. `SetCrystals` stores the target and
 * zeroes the displays, then `Show` schedules two delayed calls: one sets `_isAnimate`, which lets
 * `Update` count up, and the other reveals the buttons. Both calls capture the view, so they are
 * cancelled on a new `Show` and on destruction.
 */
#include "template/ui/debriefing/DebriefingView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/delayed/DelayedCall.h"
#include "core/delayed/KorDelayed.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"
#include "template/ui/debriefing/RollerEnlarger.h"

namespace Tovrik {

using Korvel::Core::KorDelayed;

void DebriefingView::LevelValue(int aValue) {
    _levelValue = aValue;
    if (Platform::Label* label = lblLevel.Get()) {
        label->Text("level " + std::to_string(aValue));
    }
}

// The reward is kept as a float and rounded to the nearest whole number on reading; the setter
// raises negative values to 0.
int DebriefingView::RewardValue() const {
    return static_cast<int>(std::lround(_rewardValue));
}

void DebriefingView::RewardValue(int aValue) {
    _rewardValue = static_cast<float>(std::max(aValue, 0));
}

void DebriefingView::ShowButtons(bool aActive) {
    for (UIButtonTrigger* button : {btnRestart.Get(), btnNext.Get()}) {
        if (button != nullptr) {
            button->Active(aActive);
        }
    }
}

// Resetting each pointer after the kill makes a repeated call harmless.
void DebriefingView::CancelCalls() {
    for (auto* call : {&_countUpCall, &_buttonsCall}) {
        if (*call) {
            (*call)->Kill();
            call->reset();
        }
    }
}

void DebriefingView::Show() {
    AddHandlers();
    Active(true);
    // Next and Restart stay inactive until the second delayed call, so they cannot be clicked
    // while the screen is still opening.
    ShowButtons(false);
    _timer = 0.0f;
    // Calls from an earlier `Show` go first; otherwise an old timer could start the count or
    // reveal the buttons too soon.
    CancelCalls();
    _countUpCall = KorDelayed::Call(COUNT_UP_DELAY, [this] { _isAnimate = true; });
    _buttonsCall = KorDelayed::Call(BUTTONS_DELAY, [this] { ShowButtons(true); });
    ShowTweens(BACKGROUND_ALPHA);
}

void DebriefingView::SetCrystals(int aCurrent, int aMax) {
    if (LevelProgress* bar = levelProgress.Get()) {
        bar->MaxCrystals(aMax);
        bar->CurrentCrystals(0);
    }
    if (Platform::Label* label = lblCrystals.Get()) {
        label->Text("0");
    }
    // Only the target is stored; label and bar stay at 0 until `Update` starts counting.
    _currentCrystals = aCurrent;
}

void DebriefingView::SetSrpite(std::string_view aSpriteName) {
    if (Platform::Sprite* sprite = _crystalSprite.Get()) {
        sprite->SpriteName(aSpriteName);
    }
}

void DebriefingView::ShowClaimButton(bool /*aVisible*/) {}

void DebriefingView::ShowNoThanksButton(bool aVisible) {
    FadeButton(btnNoThanks.Get(), _tweenNoThanks, aVisible, Platform::Ease::OutQuad);
}

// Adds up local positions from the icon up to and including this view, which places the icon in
// the space of the view's parent. An icon at (10, 5, 0) in a panel at (0, 100, 0) under a view at
// the origin gives (10, 105, 0). Scale and rotation on the way are not applied, and a missing icon
// gives zero.
glm::vec3 DebriefingView::GetCoinsIconPosition() const {
    const Platform::Sprite* icon = coins.Get();
    if (icon == nullptr) {
        return glm::vec3(0.0f);
    }
    glm::vec3 position(0.0f);
    const Platform::Transform* view = &Transform();
    for (const Platform::Transform* at = &icon->Transform(); at != nullptr; at = at->Parent()) {
        position += at->LocalPosition();
        // The test follows the addition, so the view's own offset is included and nothing above it
        // is.
        if (at == view) {
            break;
        }
    }
    return position;
}

void DebriefingView::Update() {
    if (!_isAnimate) {
        return;
    }
    Platform::ParticleSystem* particles = crystalParticles.Get();
    if (particles != nullptr && !particles->IsPlaying()) {
        particles->Play();
    }
    _timer += Platform::Time::DeltaTime();
    const float t = std::clamp(_timer, 0.0f, 1.0f);
    // Goes from 1 to the target as `_timer` runs from 0 to 1, truncated to a whole number: for 9
    // crystals, t = 0.5 shows 5 and 9 appears only at t = 1. A target of 1 matches on the first
    // frame, and a target of 0 as soon as the value drops below 1.
    const int n = static_cast<int>(1.0f + (static_cast<float>(_currentCrystals) - 1.0f) * t);
    if (n == _currentCrystals) {
        // There is no return here, so the final number still reaches the label and the bar below.
        _isAnimate = false;
        if (particles != nullptr) {
            particles->Stop();
        }
    }
    if (Platform::Label* label = lblCrystals.Get()) {
        label->Text(std::to_string(n));
    }
    if (LevelProgress* bar = levelProgress.Get()) {
        bar->CurrentCrystals(n);
    }
}

void DebriefingView::OnDestroy() {
    // The delayed calls hold a plain `this`, so they must end before the view does.
    CancelCalls();
    LevelEndView::OnDestroy();
}

// Only Next and Restart are wired. The controller listens to the view's own events, not to these
// buttons, and keeps its own handler flag.
void DebriefingView::SubscribeHandlers() {
    if (UIButtonTrigger* button = btnNext.Get()) {
        button->EventClick.Subscribe<&DebriefingView::NextHandler>(*this);
    }
    if (UIButtonTrigger* button = btnRestart.Get()) {
        button->EventClick.Subscribe<&DebriefingView::RestartHandler>(*this);
    }
}

void DebriefingView::UnsubscribeHandlers() {
    if (UIButtonTrigger* button = btnNext.Get()) {
        button->EventClick.Unsubscribe<&DebriefingView::NextHandler>(*this);
    }
    if (UIButtonTrigger* button = btnRestart.Get()) {
        button->EventClick.Unsubscribe<&DebriefingView::RestartHandler>(*this);
    }
}

void DebriefingView::Describe(Platform::TypeBuilder<DebriefingView>& aType) {
    // Each field is described under a string name equal to its member's name; a new component
    // reference on this view needs an entry here too.
    aType.Name("DebriefingView")
        .Inherit<LevelEndView>()
        .Field("roller", &DebriefingView::roller)
        .Field("coins", &DebriefingView::coins)
        .Field("levelProgress", &DebriefingView::levelProgress)
        .Field("crystalParticles", &DebriefingView::crystalParticles)
        .Field("lblCrystals", &DebriefingView::lblCrystals)
        .Field("btnClaim", &DebriefingView::btnClaim)
        .Field("btnNoThanks", &DebriefingView::btnNoThanks)
        .Field("btnNext", &DebriefingView::btnNext)
        .Field("btnRestart", &DebriefingView::btnRestart)
        .Field("_crystalSprite", &DebriefingView::_crystalSprite);
}

}  // namespace Tovrik
