/*
 * Drives the leaderboard screen from outside: a place is written to the store, the controller is
 * shown with a range, frames are stepped, and the labels, arrows, rows and stored place are
 * compared. Places are board indexes counted from the bottom, so index 0 reads as "#1000" and
 * index 999 as "#1"; expected texts come from 1000 minus the index. Showings within a test share
 * one store, so each is run to its next button and tapped away before another begins.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONArray.h"
#include "leaderboard/LeaderboardFixture.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "template/game/NameData.h"
#include "template/game/SaveBox.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/LeadboardRow.h"
#include "template/ui/leaderboard/LeadboardView.h"

using namespace Tovrik;
using Platform::Store;

namespace {

/// The shipped `names` list, read straight from its asset.
std::set<std::string> ShippedNames() {
    std::set<std::string> names;
    const NameData* data = Platform::Resources::Load<NameData>("Tovrik/NameData");
    if (data == nullptr || data->names == nullptr) {
        return names;
    }
    const std::string_view bytes = data->names->Bytes();
    const auto root = Korvel::Json::KorJSON::LoadFromAsStream(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    for (const auto& item : root->Query("content.names")->AsArray()->Elements()) {
        names.insert(item->Value());
    }
    return names;
}

class LeaderboardTest : public ScreenTest::LeaderboardFixture {
protected:
    [[nodiscard]] std::string FloatingPlace() const { return Floating().lblPlace->Text(); }
    // A null arrow counts as hidden, so a case that expects it shown fails instead of crashing.
    [[nodiscard]] bool Shows(const Platform::Sprite* aArrow) const {
        return aArrow != nullptr && aArrow->Object().ActiveInHierarchy();
    }
    /// Steps until the floating row is up (the move has started), at most 1 s.
    void RunToMoveStart() {
        for (int frame = 0; frame < 60 && !Floating().Object().ActiveInHierarchy(); ++frame) {
            world.Step();
        }
    }
};

TEST_F(LeaderboardTest, TheBoardIsBuiltOnceFromTheNameListAndTheFlagTable) {
    // A copy, not a reference: the board as first built, held against the controller's own after
    // two showings.
    const std::vector<LeadboardList::Row> board = controller.Board();
    ASSERT_EQ(board.size(), 1000U);
    const std::set<std::string> names = ShippedNames();
    ASSERT_FALSE(names.empty());
    std::set<std::string> flags;
    for (const FlagItem& item : View().availableFlags) {
        flags.insert(item.spriteName);
    }
    EXPECT_EQ(flags.size(), 12U);
    std::set<std::string> drawnNames;
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].place, static_cast<int>(i));
        EXPECT_TRUE(names.count(board[i].name)) << board[i].name;
        EXPECT_TRUE(flags.count(board[i].flag)) << board[i].flag;
        drawnNames.insert(board[i].name);
    }
    EXPECT_GT(drawnNames.size(), 300U);  // random draws, not one name repeated

    // Each showing is finished and closed, so a board redrawn on opening or closing would differ
    // in the names or flags below.
    for (int showing = 0; showing < 2; ++showing) {
        ShowMove(4);
        ASSERT_TRUE(RunToNextButton());
        TapNext();
    }
    ASSERT_EQ(controller.Board().size(), board.size());
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(controller.Board()[i].name, board[i].name);
        EXPECT_EQ(controller.Board()[i].flag, board[i].flag);
    }
}

TEST_F(LeaderboardTest, AMoveSlidesTheFloatingRowFromTheOldRankToTheNewAndStoresThePlace) {
    struct Case {
        int stored;
        int range;
        const char* fromText;
        int to;
        bool up;
    };
    // The first case starts at index 24, shown as 1000 - 24 = #976, and ends at 24 + 7 = 31, which
    // the settled row shows as #969. A positive range climbs, so the rank number falls.
    const Case cases[] = {
        {24, 7, "#976", 31, true},     // the default place and a completed level
        {24, -5, "#976", 19, false},   // a failed level
        {500, 3, "#500", 503, true},
        {989, 10, "#11", 999, true},   // just below the top ten: the move may reach it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StorePlace(c.stored);
        ShowMove(c.range);
        EXPECT_EQ(StoredPlace(), c.to);  // stored as the showing starts
        RunToMoveStart();
        ASSERT_TRUE(Floating().Object().ActiveInHierarchy());
        EXPECT_EQ(FloatingPlace(), c.fromText);
        EXPECT_EQ(Floating().lblName->Text(), "YOU");
        // Far enough in for an arrow to be up with the scroll still running; the assertion below
        // keeps the arrow checks from being made after the move has ended.
        world.StepSeconds(1.5f);
        ASSERT_TRUE(List().IsScrollingToPlace());
        EXPECT_EQ(Shows(Floating().sprUp.Get()), c.up);
        EXPECT_EQ(Shows(Floating().sprDown.Get()), !c.up);
        // The pooled rows of both places stay transparent while the floating row stands in.
        for (const int index : {c.stored, c.to}) {
            // Only rows near the visible part have a pooled object, so either place may have none
            // at this moment and is then skipped.
            if (LeadboardRow* row = RowShowing(index)) {
                EXPECT_EQ(row->Alpha(), 0.0f) << index;
            }
        }

        ASSERT_TRUE(RunToNextButton());
        EXPECT_FALSE(Floating().Object().ActiveInHierarchy());
        LeadboardRow* row = RowShowing(c.to);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->lblName->Text(), "YOU");
        EXPECT_EQ(row->lblPlace->Text(), "#" + std::to_string(1000 - c.to));
        EXPECT_EQ(row->sprFlag->SpriteName(), View().GetLocationFlag());
        EXPECT_EQ(row->Alpha(), 1.0f);
        TapNext();
    }
}

TEST_F(LeaderboardTest, APlaceInTheTopTenDropsBy100To200BeforeTheMove) {
    // Index 990 is rank #10, the lowest of the top ten, and 999 is #1; 989 in the test above is
    // #11 and does not drop.
    for (const int stored : {990, 995, 999}) {
        SCOPED_TRACE(stored);
        StorePlace(stored);
        ShowMove(5);
        RunToMoveStart();
        // The drop is random, so the start is read back from the label: "#150" gives 1000 - 150 =
        // 850, within the 790 to 890 allowed for a stored 990. The move then counts from there, so
        // 855 is stored.
        const int from = 1000 - std::stoi(FloatingPlace().substr(1));
        EXPECT_GE(from, stored - 200);
        EXPECT_LE(from, stored - 100);
        EXPECT_EQ(StoredPlace(), from + 5);
        ASSERT_TRUE(RunToNextButton());
        TapNext();
    }
}

TEST_F(LeaderboardTest, CompletionsMoveUp3To10AndFailuresDown3To10AndThePlaceSurvivesARestart) {
    StorePlace(500);
    std::set<int> moves;
    for (int showing = 0; showing < 16; ++showing) {
        const bool completed = showing % 2 == 0;
        const int before = StoredPlace();
        controller.SetRange(completed ? 3 : -10, completed ? 10 : -3).Show();
        // Eight moves up and eight down of at most 10 keep the place between 420 and 580, so
        // neither the board's ends nor the top-ten drop can alter this difference.
        const int move = StoredPlace() - before;
        EXPECT_GE(move, completed ? 3 : -10);
        EXPECT_LE(move, completed ? 10 : -3);
        EXPECT_EQ(move, controller.PlaceRange());
        moves.insert(move);
        ASSERT_TRUE(RunToNextButton());
        ASSERT_NE(RowShowing(StoredPlace()), nullptr);
        TapNext();
    }
    // A fixed step for each direction would leave just two values in the set.
    EXPECT_GT(moves.size(), 4U);
    const int place = StoredPlace();

    // A new run: the store reopened, the screen made again.
    Store::Close();
    ASSERT_TRUE(Store::Open(folder.Path()));
    EXPECT_EQ(SaveBoxLoader::Load()->leadboardPlace, place);
    menu.DestroyController<LeadboardController>();
    world.Step();
    // The fixture's controller reference belongs to the destroyed screen, so the rest goes through
    // the new controller or straight to the store; View() and List() would reach the old one.
    LeadboardController& again = menu.Create<LeadboardController>();
    again.SetRange(3, 3).Show();
    world.StepSeconds(0.3f);
    EXPECT_EQ(again.View()->list->currentRow->lblPlace->Text(), "#" + std::to_string(1000 - place));
    EXPECT_EQ(StoredPlace(), place + 3);
}

TEST_F(LeaderboardTest, TheStoredPlaceIsKeptWithinTheBoardWhenReadAndBeforeItIsWritten) {
    struct Case {
        int stored;
        int range;
        const char* fromText;
        int to;
        bool warned;
    };
    // In the second case 2 - 10 = -8 is held at 0. That is an ordinary result and logs nothing;
    // the warning is for a stored value that was already off the board, such as -50.
    const Case cases[] = {
        {-50, -5, "#1000", 0, true},  // below the board: read as its last row
        {2, -10, "#998", 0, false},   // a fall past the last row stops there
        {0, -3, "#1000", 0, false},
        {0, 3, "#1000", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this the warning of the first case would be found again in the later ones.
        log.Clear();
        StorePlace(c.stored);
        ShowMove(c.range);
        EXPECT_EQ(StoredPlace(), c.to);
        RunToMoveStart();
        EXPECT_EQ(FloatingPlace(), c.fromText);
        EXPECT_EQ(log.Joined().find("leadboardPlace") != std::string::npos, c.warned) << log.Joined();
        ASSERT_TRUE(RunToNextButton());
        ASSERT_NE(RowShowing(c.to), nullptr);
        TapNext();
    }
    // Above the board: read as its first row, which is in the top ten, so it drops.
    StorePlace(5000);
    // 5000 is taken as 999, drops to between 799 and 899, and the move of 3 makes it 802 to 902.
    ShowMove(3);
    EXPECT_GE(StoredPlace(), 999 - 200 + 3);
    EXPECT_LE(StoredPlace(), 999 - 100 + 3);
}

TEST_F(LeaderboardTest, AShowingWritesOnlyThePlaceAndPutsBackNoOtherHoldersValue) {
    StorePlace(40);
    // A value outside the leaderboard's own key. The settings keys checked below are not set in
    // this test, so a showing that wrote out a whole SaveBox would create them.
    Store::SetInt("coins", 7);
    Store::Save();
    ShowMove(5);
    EXPECT_EQ(StoredPlace(), 45);
    EXPECT_EQ(Store::GetInt("coins", -1), 7);
    for (const char* key : {"enableSounds", "enableVibro", "levelIndex", "displayLevelIndex"}) {
        EXPECT_FALSE(Store::HasKey(key)) << key;
    }
    ASSERT_TRUE(RunToNextButton());
    TapNext();
    // The settings panel turns the sound off between two showings.
    SaveBox panel;
    // Changed through a separate SaveBox, so a copy held by the controller since the first showing
    // would still have the sound on. The second showing must store 45 - 4 = 41 without writing
    // that old value back.
    SaveBoxLoader::Change(panel, &SaveBox::enableSounds, [](bool& aOn) { aOn = false; });
    ShowMove(-4);
    EXPECT_EQ(StoredPlace(), 41);
    EXPECT_EQ(Store::GetInt("enableSounds", -1), 0);
    Store::Close();
    ASSERT_TRUE(Store::Open(folder.Path()));
    EXPECT_FALSE(SaveBoxLoader::Load()->enableSounds);
    EXPECT_EQ(SaveBoxLoader::Load()->leadboardPlace, 41);
}

TEST_F(LeaderboardTest, NextAppearsAfterTheMoveAndCallsTheNextScreenOnceAfterTheScreenGoes) {
    TestSupport::Recorder calls;
    controller.SetRange(3, 3).OnNext([&] { calls.Add("next"); }).Show();
    const UIButtonTrigger& next = *View().btnNext;
    world.StepSeconds(SHOW_TO_NEXT - 0.5f);
    EXPECT_FALSE(next.Object().ActiveInHierarchy());
    ASSERT_TRUE(RunToNextButton());
    EXPECT_TRUE(View().Object().ActiveInHierarchy());

    // Tap is used instead of TapNext, whose 0.6 s wait would run past the moment being checked.
    // The callback falls between 0.2 s and 0.3 s after this call, and the screen is gone by 0.6 s.
    Tap(next);
    EXPECT_TRUE(calls.Empty());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(calls.Empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(calls.Joined(), "next");
    // The screen goes once its dimming is out, so it covers nothing after it.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(View().Object().ActiveInHierarchy());
    const auto* camera = root.Object().Get<Platform::UiCamera>();
    EXPECT_EQ(camera->WidgetAt(root.RootToScreen({0.0f, 0.0f})), nullptr);

    // The callback is spent: a later showing without one calls nothing.
    ShowMove(3);
    ASSERT_TRUE(RunToNextButton());
    Tap(*View().btnNext);
    world.StepSeconds(0.6f);
    EXPECT_EQ(calls.Joined(), "next");
}

TEST_F(LeaderboardTest, TheViewFadesInThePopupAfterTheDimming) {
    ShowMove(3);
    const Platform::Widget& popup = *View().popup;
    const Platform::Sprite& fade = *View().fade;
    // No frame has been stepped since Show, so these are the starting values it sets at once.
    EXPECT_EQ(fade.Alpha(), 0.0f);
    EXPECT_EQ(popup.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup.Transform().LocalScale().x, 0.5f);
    // At 0.25 s the dimming has reached 0.75 and the popup has barely begun, which shows that they
    // run in sequence; by 0.55 s the popup is at full size and alpha.
    world.StepSeconds(0.25f);
    EXPECT_NEAR(fade.Alpha(), 0.75f, 1e-4f);
    EXPECT_LT(popup.Alpha(), 0.1f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(popup.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup.Transform().LocalScale().x, 1.0f);
}

}  // namespace
