#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/settings/PopupPanelView.h"

namespace Platform {
class Label;
}

namespace Tovrik {

class StarButton;

/// The rate-us panel on the shared panel animation (Rate is its main button): five
/// stars made at creation from `starButtonTemplate` under `container`, `interval` apart
/// and centred, with `Index` 0 to 4. While shown, a tap on star k selects stars 0 to k
/// and unselects the rest; Rate raises `EventRate` with the number selected and Maybe
/// later raises `EventMaybeLater`.
class RateUsView : public PopupPanelView {
public:
    using RateDelegate = Korvel::Event<int>;
    using MaybeLaterDelegate = Korvel::Event<>;

    static constexpr int STAR_COUNT = 5;
    static constexpr float FADE = 0.25f;
    static constexpr float SMILE_RISE = 1.5f;
    static constexpr glm::vec3 SMILE_FROM{0.0f, 90.0f, 0.0f};
    static constexpr glm::vec3 SMILE_TO{0.0f, 500.0f, 0.0f};

    RateDelegate EventRate;
    MaybeLaterDelegate EventMaybeLater;

    Platform::Ref<Platform::Label> lblTitle;
    Platform::Ref<Platform::Label> lblDesc;
    Platform::Ref<UIButtonTrigger> btnRate;
    Platform::Ref<UIButtonTrigger> btnMaybeLater;
    Platform::Ref<StarButton> starButtonTemplate;
    Platform::Ref<Platform::Widget> container;
    Platform::Ref<Platform::Sprite> sprSmile;
    /// The smile's sprite for each number of stars.
    std::vector<std::string> ratingSmiles;
    /// Horizontal distance between stars.
    float interval = 86.0f;

    [[nodiscard]] StarButton* Star(int aIndex) const;
    [[nodiscard]] int SelectedStars() const;

    /// Unselects every star.
    void Reset();
    /// Fades Maybe later in (0.25 s, out-sine) or out (0.25 s, then deactivated).
    void ShowMaybeLaterButton(bool aVisible);
    /// For 0 ≤ `aRating` < the number of `ratingSmiles`: the smile of that rating pops in
    /// (alpha and scale 0 → 1, 0.25 s, out-back), rises from (0, 90) to (0, 500) over
    /// 1.5 s after 0.25 s (in-sine) and fades out (0.25 s, in-sine). Else nothing.
    void SpawnSmile(int aRating);

    void Awake() override;
    static void Describe(Platform::TypeBuilder<RateUsView>& aType);

protected:
    [[nodiscard]] UIButtonTrigger* MainButton() const override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void MakeStars();
    void StarHandler(int aIndex);
    void RateHandler() { EventRate.Raise(SelectedStars()); }
    void MaybeLaterHandler() { EventMaybeLater.Raise(); }

    std::array<Platform::Ref<StarButton>, STAR_COUNT> _stars;
    Platform::Tween _tweenMaybeLaterAlpha;
    Platform::Tween _tweenSmilePosition;
    Platform::Tween _tweenSmileScale;
    Platform::Tween _tweenSmileAlpha;
};

}  // namespace Tovrik
