/*
 * Sets up the leaderboard screen over a store in a temporary folder and gives the tests short ways
 * to seed a place, start a move, step to its end and read the rows. The usual order is StorePlace,
 * ShowMove, RunToNextButton, TapNext. Time passes only as world is stepped, so the pointer helpers
 * each feed one event and run one frame.
 */
#include "leaderboard/LeaderboardFixture.h"

#include "platform/input/Input.h"
#include "support/EngineDriver.h"
#include "platform/store/Store.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/LeadboardRow.h"

namespace ScreenTest {

namespace {

// Called from the constructor's initialiser list, so menu and folder must be constructed before
// controller. EXPECT_TRUE is used because the fatal ASSERT macros need a function that returns
// void.
Tovrik::LeadboardController& CreateController(Tovrik::Menu& aMenu,
                                              const TestSupport::TempFolder& aFolder) {
    // The store first: the controller reads nothing from it before its first showing,
    // but every showing does.
    EXPECT_TRUE(Platform::Store::Open(aFolder.Path()));
    return aMenu.Create<Tovrik::LeadboardController>();
}

}  // namespace

LeaderboardFixture::LeaderboardFixture() : controller(CreateController(menu, folder)) {
    // The engine's phases run each frame, as the game's bootstrap has them (delayed calls).
    world.Create("Engine").AddComponent<TestSupport::EngineDriver>();
}

Tovrik::LeadboardView& LeaderboardFixture::View() const {
    return *controller.View();
}

Tovrik::LeadboardList& LeaderboardFixture::List() const {
    return *View().list;
}

Tovrik::LeadboardRow& LeaderboardFixture::Floating() const {
    return *List().currentRow;
}

void LeaderboardFixture::StorePlace(int aPlace) {
    // Written to the key directly, past the controller's range check, so a test can store a place
    // off the board such as -50 or 5000.
    Platform::Store::SetInt("leadboardPlace", aPlace);
    Platform::Store::Save();
}

int LeaderboardFixture::StoredPlace() {
    // -1 stands for an absent key; places on the board start at 0.
    return Platform::Store::GetInt("leadboardPlace", -1);
}

void LeaderboardFixture::ShowMove(int aRange) {
    // Equal bounds leave one possible move, so a test can work out the new place beforehand.
    controller.SetRange(aRange, aRange).Show();
}

bool LeaderboardFixture::RunToNextButton() {
    for (int frame = 0; frame < 360; ++frame) {
        const Tovrik::UIButtonTrigger& next = *View().btnNext;
        // Being active is not enough: the button must also have reached full alpha. The check
        // comes before the step, so a button that is ready costs no frame.
        if (next.Object().ActiveInHierarchy() && next.Object().Get<Platform::Widget>()->Alpha() == 1.0f) {
            return true;
        }
        world.Step();
    }
    return false;
}

void LeaderboardFixture::TapNext() {
    Tap(*View().btnNext);
    // Long enough for the next callback to run and the screen to go, so a new showing can follow.
    world.StepSeconds(0.6f);
}

Tovrik::LeadboardRow* LeaderboardFixture::RowShowing(int aIndex) const {
    for (const auto& row : List().Rows()) {
        // A slot may be null or hold a row that is not in use. The row returned stays with the
        // pool and may show another index after a scroll.
        if (row && row->IsUsed() && row->Index() == aIndex) {
            return row.Get();
        }
    }
    return nullptr;
}

int LeaderboardFixture::UsedRows() const {
    int used = 0;
    for (const auto& row : List().Rows()) {
        used += row && row->IsUsed() ? 1 : 0;
    }
    return used;
}

void LeaderboardFixture::PointerDown(glm::vec2 aAt) {
    // The step gives the event a frame of its own; tests that need two events in one frame feed
    // Input themselves.
    Platform::Input::Feed(
        Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerDown, aAt));
    world.Step();
}

void LeaderboardFixture::PointerMove(glm::vec2 aAt) {
    Platform::Input::Feed(
        Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerMove, aAt));
    world.Step();
}

void LeaderboardFixture::PointerUp(glm::vec2 aAt) {
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerUp, aAt));
    world.Step();
}

glm::vec2 LeaderboardFixture::ListCentre() const {
    const Platform::UiRect rect = List().container->RectInRoot();
    // Pointer events take screen positions, so the container's middle is converted from root
    // units.
    return root.RootToScreen({(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f});
}

}  // namespace ScreenTest
