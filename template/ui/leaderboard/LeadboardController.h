#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "template/ui/ViewController.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/LeadboardView.h"

namespace Korvel::Core {
class DelayedCall;
}

namespace Tovrik {

class NameGenerator;

/// The leaderboard between a level's end and its result screen: 1,000 generated players
/// (built once, names from the name generator, random flags) with the player's row "YOU"
/// at the stored place `SaveBox.leadboardPlace` (an index: rank = 1000 − index, so 999 is
/// rank 1). Usual call: `SetRange(3, 10).OnNext(showResult).Show()`.
/// `Show()` reads the stored place (clamped to 0–999); a place in the top ten first
/// drops by 100 to 200, so the player never reaches it; then the move of `SetRange` is
/// applied, clamped to 0–999 and stored (that key alone). 0.25 s later the list slides
/// from the old place to the new one; the Next button follows. Next hides the screen
/// and calls the next-callback once, 0.25 s later.
class LeadboardController final : public ViewController<LeadboardController, LeadboardView> {
public:
    static constexpr ViewPlacement VIEW{"UI/LeadboardView/LeadboardView"};
    static constexpr int QUANTITY = 1000;
    static constexpr int TOP_PLACES = 10;
    static constexpr int LAST_PLACE = QUANTITY - 1;
    static constexpr int DROP_MIN = 100;
    static constexpr int DROP_MAX = 200;
    static constexpr float DELAY = 0.25f;
    static constexpr const char* PLAYER_NAME = "YOU";

    /// The move of the next showings: `KorRandom::Range(aFrom, aTo)`.
    LeadboardController& SetRange(int aFrom, int aTo);
    /// What to call, once, after the next Next.
    LeadboardController& OnNext(std::function<void()> aCallback);
    void Show() override;
    void Hide() override;
    void NextHandler();

    [[nodiscard]] int PlaceRange() const { return _placeRange; }
    /// The generated players, index = place.
    [[nodiscard]] const std::vector<LeadboardList::Row>& Board() const { return _leadboardList; }
    /// `aPlace` within 0–999.
    [[nodiscard]] static int ClampPlace(int aPlace);
    /// The 1,000 generated players: random names of `aNames`, random flags of `aView`'s
    /// table, place = index.
    [[nodiscard]] static std::vector<LeadboardList::Row> BuildBoard(const NameGenerator& aNames,
                                                                    const LeadboardView& aView);

protected:
    void ViewCreated() override;
    void ViewRemoving() override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    /// The stored place, clamped; a place outside is reported.
    [[nodiscard]] static int ReadPlace(int aStored);
    void StartMove(int aFrom);
    [[nodiscard]] LeadboardList::Row RowAt(int aIndex) const;

    std::shared_ptr<NameGenerator> _gena;
    std::vector<LeadboardList::Row> _leadboardList;
    int _placeRange = 0;
    std::function<void()> _nextCallback;
    /// The player's new place and flag of the current showing.
    int _place = 0;
    std::string _locationFlag;
    std::shared_ptr<Korvel::Core::DelayedCall> _moveCall;
    std::shared_ptr<Korvel::Core::DelayedCall> _nextCall;
};

}  // namespace Tovrik
