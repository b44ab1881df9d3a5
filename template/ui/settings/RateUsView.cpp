/*
 * Builds a row of star buttons, turns taps on them into a rating and animates the smile and the
 * Maybe later button. Awake makes the stars; once the handlers are subscribed, a star's click
 * reaches StarHandler, which sets the whole row, and a click on Rate counts the row and raises the
 * result for the owner. The rating is not stored on its own: it lives in the `IsSelected` flags of
 * the stars. Each animated property has one tween handle, killed before a new tween takes its
 * place.
 */
#include "template/ui/settings/RateUsView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"
#include "template/ui/settings/StarButton.h"

namespace Tovrik {

void RateUsView::Awake() {
    PopupPanelView::Awake();
    // The stars have to exist before SubscribeHandlers runs, since it subscribes only to the refs
    // it finds filled in `_stars`.
    MakeStars();
}

void RateUsView::MakeStars() {
    const StarButton* original = starButtonTemplate.Get();
    Platform::Widget* parent = container.Get();
    // Without a template or a parent `_stars` keeps its empty refs; the loops over it skip those,
    // and SelectedStars returns 0.
    if (original == nullptr || parent == nullptr) {
        return;
    }
    for (int i = 0; i < STAR_COUNT; ++i) {
        Platform::SceneObject& object =
            Platform::World::Instantiate(original->Object(), &parent->Transform());
        object.Name("Star" + std::to_string(i + 1));
        // With the default interval of 86 the x values are -172, -86, 0, 86 and 172. The factor -2
        // centres a row of five, so it has to change together with STAR_COUNT.
        object.Transform().LocalPosition({-2 * interval + static_cast<float>(i) * interval, 0, 0});
        object.SetActive(true);
        StarButton* star = object.Get<StarButton>();
        star->Index = i;
        _stars[static_cast<std::size_t>(i)] = star;
    }
}

StarButton* RateUsView::Star(int aIndex) const {
    return aIndex >= 0 && aIndex < STAR_COUNT ? _stars[static_cast<std::size_t>(aIndex)].Get()
                                              : nullptr;
}

// StarHandler fills the row from the left without gaps, so the count is also the rating: after a
// tap on the star with index 2, stars 0 to 2 are selected and this returns 3.
int RateUsView::SelectedStars() const {
    int selected = 0;
    for (const auto& star : _stars) {
        selected += star && star->IsSelected ? 1 : 0;
    }
    return selected;
}

void RateUsView::Reset() {
    for (const auto& star : _stars) {
        if (star) {
            star->SetActivity(false);
        }
    }
}

// Runs over the whole row, so a lower tap also takes stars away: with five selected, a tap on
// index 1 leaves two. Stars whose state stays the same do not animate again.
void RateUsView::StarHandler(int aIndex) {
    for (const auto& star : _stars) {
        if (star) {
            star->SetActivity(star->Index <= aIndex);
        }
    }
}

void RateUsView::ShowMaybeLaterButton(bool aVisible) {
    UIButtonTrigger* button = btnMaybeLater.Get();
    if (button == nullptr) {
        return;
    }
    // A fade-out still running would deactivate the button at its end, even after a newer call has
    // shown it.
    _tweenMaybeLaterAlpha.Kill();
    if (aVisible) {
        button->Active(true);
        _tweenMaybeLaterAlpha = UIButtonTriggerExtension::DoAlpha(*button, 0.0f, 1.0f, FADE)
                                    .SetEase(Platform::Ease::OutSine);
    } else {
        _tweenMaybeLaterAlpha =
            UIButtonTriggerExtension::DoAlpha(*button, 0.0f, FADE).OnComplete([button] {
                button->Active(false);
            });
    }
}

void RateUsView::SpawnSmile(int aRating) {
    Platform::Sprite* smile = sprSmile.Get();
    // The rating is used directly as the index, so a rating of 5 shows a smile only when
    // `ratingSmiles` has at least six entries, entry 0 standing for no stars.
    if (smile == nullptr || aRating < 0 || aRating >= static_cast<int>(ratingSmiles.size())) {
        return;
    }
    using Platform::Ease;
    smile->SpriteName(ratingSmiles[static_cast<std::size_t>(aRating)]);
    smile->Object().SetActive(true);
    _tweenSmileAlpha.Kill();
    _tweenSmileAlpha = UISpriteExtension::DoAlpha(*smile, 0.0f, 1.0f, FADE).SetEase(Ease::OutBack);
    _tweenSmileScale.Kill();
    _tweenSmileScale = UISpriteExtension::DoScale(*smile, glm::vec3(0.0f), glm::vec3(1.0f), FADE)
                           .SetEase(Ease::OutBack);
    _tweenSmilePosition.Kill();
    _tweenSmilePosition =
        UISpriteExtension::DoPosition(*smile, SMILE_FROM, SMILE_TO, SMILE_RISE)
            .SetDelay(FADE)
            .SetEase(Ease::InSine)
            .OnComplete([this, smile] {
                // The pop-in ends at 0.25 s, the rise lasts until 1.75 s and this fade until 2 s.
                // It goes into the alpha handle, so the next SpawnSmile can stop it as well.
                _tweenSmileAlpha.Kill();
                _tweenSmileAlpha =
                    UISpriteExtension::DoAlpha(*smile, 0.0f, FADE).SetEase(Ease::InSine);
            });
}

UIButtonTrigger* RateUsView::MainButton() const {
    return btnRate.Get();
}

void RateUsView::SubscribeHandlers() {
    if (btnRate) {
        btnRate->EventClick.Subscribe<&RateUsView::RateHandler>(*this);
    }
    if (btnMaybeLater) {
        btnMaybeLater->EventClick.Subscribe<&RateUsView::MaybeLaterHandler>(*this);
    }
    for (const auto& star : _stars) {
        if (star) {
            star->EventClick.Subscribe<&RateUsView::StarHandler>(*this);
        }
    }
}

void RateUsView::UnsubscribeHandlers() {
    if (btnRate) {
        btnRate->EventClick.Unsubscribe<&RateUsView::RateHandler>(*this);
    }
    if (btnMaybeLater) {
        btnMaybeLater->EventClick.Unsubscribe<&RateUsView::MaybeLaterHandler>(*this);
    }
    for (const auto& star : _stars) {
        if (star) {
            star->EventClick.Unsubscribe<&RateUsView::StarHandler>(*this);
        }
    }
}

void RateUsView::Describe(Platform::TypeBuilder<RateUsView>& aType) {
    aType.Name("RateUsView")
        .Inherit<PopupPanelView>()
        .Field("lblTitle", &RateUsView::lblTitle)
        .Field("lblDesc", &RateUsView::lblDesc)
        .Field("btnRate", &RateUsView::btnRate)
        .Field("btnMaybeLater", &RateUsView::btnMaybeLater)
        .Field("starButtonTemplate", &RateUsView::starButtonTemplate)
        .Field("container", &RateUsView::container)
        .Field("sprSmile", &RateUsView::sprSmile)
        .Field("ratingSmiles", &RateUsView::ratingSmiles)
        .Field("interval", &RateUsView::interval);
}

}  // namespace Tovrik
