#pragma once

#include <glm/glm.hpp>

#include "../ScreenFixture.h"
#include "support/TempFolder.h"

namespace Tovrik {
class LeadboardController;
class LeadboardList;
class LeadboardRow;
class LeadboardView;
}  // namespace Tovrik

namespace ScreenTest {

/// The game's leaderboard screen on a fresh store, with the pointer driven through the
/// input layer.
class LeaderboardFixture : public ScreenFixture {
protected:
    /// The frames from `Show()` until the move is over and the Next button is up:
    /// 0.25 s wait, 0.25 s delay, 0.25 s grow, 3 s scroll, 0.25 s shrink, 0.25 s fade.
    static constexpr float SHOW_TO_NEXT = 4.25f;

    LeaderboardFixture();

    [[nodiscard]] Tovrik::LeadboardView& View() const;
    [[nodiscard]] Tovrik::LeadboardList& List() const;
    [[nodiscard]] Tovrik::LeadboardRow& Floating() const;

    static void StorePlace(int aPlace);
    [[nodiscard]] static int StoredPlace();
    /// Shows the board with a move of exactly `aRange` places.
    void ShowMove(int aRange);
    /// Steps until the Next button is fully shown (at most 6 s); false if it never is.
    [[nodiscard]] bool RunToNextButton();
    /// Taps Next and waits for the screen to go.
    void TapNext();
    /// The used pooled row showing `aIndex`, or null.
    [[nodiscard]] Tovrik::LeadboardRow* RowShowing(int aIndex) const;
    [[nodiscard]] int UsedRows() const;

    /// The pointer, in screen pixels, through the input layer; each call runs a frame.
    void PointerDown(glm::vec2 aAt);
    void PointerMove(glm::vec2 aAt);
    void PointerUp(glm::vec2 aAt);
    /// The centre of the list on the screen.
    [[nodiscard]] glm::vec2 ListCentre() const;

    TestSupport::TempFolder folder;
    Tovrik::LeadboardController& controller;
};

}  // namespace ScreenTest
