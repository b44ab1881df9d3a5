#pragma once

#include <functional>
#include <memory>

#include "template/ui/ViewController.h"
#include "template/ui/settings/RateUsView.h"

namespace Korvel::Core {
class DelayedCall;
}

namespace Tovrik {

/// The rate-us panel, opened from the settings: `OnNext(showSettings).Show()`.
///  - `Show()`: stars unselected; Maybe later hidden and revealed 2.5 s later unless a
///    rating comes first.
///  - Rate with no star: the notice "Tap on a star to rate us :)"; the panel stays.
///  - Rate with 1 to 5 stars, all alike: the smile of the rating; 1.25 s later the panel
///    hides, "Set rating N" and the warning "System rating popup is not implemented
///    yet!" are logged, and it ends as Maybe later does (no platform dialog exists).
///  - Maybe later: hide; 0.25 s later the next-callback runs once.
class RateUsController final : public ViewController<RateUsController, RateUsView> {
public:
    static constexpr ViewPlacement VIEW{"UI/RateUsView/RateUsView"};
    static constexpr float MAYBE_LATER_DELAY = 2.5f;
    static constexpr float RATED_DELAY = 1.25f;
    static constexpr float NEXT_DELAY = 0.25f;
    static constexpr const char* NO_STARS_NOTICE = "Tap on a star to rate us :)";

    void Show() override;
    void Hide() override;
    /// The one-shot callback run after the panel has closed.
    RateUsController& OnNext(std::function<void()> aCallback);

    void RateHandler(int aStars);
    void MaybeLaterHandler();

protected:
    void ViewRemoving() override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    std::function<void()> _nextCallback;
    std::shared_ptr<Korvel::Core::DelayedCall> _maybeLaterCall;
    std::shared_ptr<Korvel::Core::DelayedCall> _ratedCall;
    std::shared_ptr<Korvel::Core::DelayedCall> _nextCall;
};

}  // namespace Tovrik
