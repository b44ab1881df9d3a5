/*
 * Checks how the menu creates, finds and destroys controllers by their type, and how a
 * controller's life is tied to its view's. The fixture registers the test screens before a test
 * asks the menu for one. The first test walks a single controller through an ordered table of
 * actions and, after each one, checks that the view is visible exactly when its handlers are
 * subscribed. The second keeps two kinds side by side to show that lookups and removal touch only
 * the kind asked for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "platform/scene/World.h"
#include "platform/ui/Widget.h"

using namespace Tovrik;

namespace {

class MenuTest : public ScreenTest::ScreenFixture {
protected:
    MenuTest() : ScreenFixture(KORVEL_TEST_CONTENT) { ScreenTest::RegisterTestScreens(); }

    /// Taps the view's button and returns how many times the controller heard it.
    int ActionsPerTap(ScreenTest::TestController& aController) {
        // The difference is returned, not the total, so earlier taps in the same test don't
        // matter. Tapping takes two frames of the world.
        const int before = aController.actions;
        Tap(*aController.View()->btnAction);
        return aController.actions - before;
    }
};

TEST_F(MenuTest, TheControllerLifeCycle) {
    ScreenTest::TestController* controller = nullptr;
    // Unlike the raw controller pointer, this reference turns false when the view is destroyed,
    // which is how the loop below learns that the controller may no longer be used.
    Platform::Ref<ScreenTest::TestView> view;
    int removed = 0;
    // Runs right after creation, before the first Show(), so it proves that injection, anchoring
    // and the first layout don't wait for the screen to be shown.
    auto viewIsPlacedAsCreated = [&] {
        EXPECT_EQ(controller->UiRoot(), &root);  // injected
        EXPECT_EQ(controller->created, 1);
        EXPECT_EQ(view->Transform().Parent(), &root.Transform());
        const Platform::Widget& widget = *view->Widget();
        for (const auto* anchor : {&widget.leftAnchor, &widget.bottomAnchor, &widget.rightAnchor,
                                   &widget.topAnchor}) {
            EXPECT_EQ(anchor->target.Get(), &root.Transform());
        }
        // SetAnchor(root, -10, 10, 10, -10): 10 units outside the root's 828 × 1792.
        EXPECT_EQ(widget.leftAnchor.absolute, -10.0f);
        EXPECT_EQ(widget.topAnchor.absolute, 10.0f);
        EXPECT_EQ(widget.rightAnchor.absolute, 10.0f);
        EXPECT_EQ(widget.bottomAnchor.absolute, -10.0f);
        // The anchors add 10 units on each side: 828 + 20 = 848 and 1792 + 20 = 1812.
        EXPECT_EQ(widget.Size(), glm::vec2(848, 1812));
        EXPECT_EQ(view->ResizeScreenHandler(), &resize);  // the view was injected too
        EXPECT_EQ(view->layouts, 1);                      // and laid out once at once
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool alive;
        bool shown;
        int actionsPerTap;  // 2 would mean a handler subscribed twice
        std::function<void()> check;
    };
    // The rows are one continuous story: each starts from the state the row before it left, so
    // they can't be reordered. Show and hide are both repeated to prove that the second call
    // changes nothing, and the last show proves that two hides didn't spoil the subscription.
    const Step steps[] = {
        {"added to the engine",
         [&] {
             controller = &menu.Create<ScreenTest::TestController>();
             controller->onRemoving = [&] { ++removed; };
             view = controller->View();
         },
         true, false, 0, viewIsPlacedAsCreated},
        {"show", [&] { controller->Show(); }, true, true, 1, {}},
        {"show again", [&] { controller->Show(); }, true, true, 1, {}},
        {"hide", [&] { controller->Hide(); }, true, false, 0, {}},
        {"hide again", [&] { controller->Hide(); }, true, false, 0, {}},
        {"show after hiding twice", [&] { controller->Show(); }, true, true, 1, {}},
        {"removed from the engine",
         [&] {
             menu.DestroyController<ScreenTest::TestController>();
             world.Step();  // destruction takes effect at the end of the frame
         },
         false, false, 0,
         [&] {
             EXPECT_EQ(removed, 1);
             EXPECT_FALSE(menu.ContainsController<ScreenTest::TestController>());
         }},
    };
    for (const Step& step : steps) {
        step.act();
        // Fatal on purpose: the lines below go through the view and the controller, which must not
        // be touched if the view is in the wrong state.
        ASSERT_EQ(static_cast<bool>(view), step.alive) << step.what;
        if (step.alive) {  // the controller lives as long as its view
            EXPECT_EQ(view->Object().ActiveSelf(), step.shown) << step.what;
            EXPECT_EQ(controller->HasHandlers(), step.shown) << step.what;
            if (step.shown) {
                EXPECT_EQ(ActionsPerTap(*controller), step.actionsPerTap) << step.what;
            }
        }
        if (step.check) {
            step.check();
        }
    }
    // A resize after the view is gone reaches nothing destroyed.
    SetScreen(1080, 2340);
    // The new size is announced to listeners during a frame, so this step is what would reach a
    // handler left behind by the destroyed view.
    world.Step();
}

TEST_F(MenuTest, CreateGetContainsAndDestroyByKind) {
    EXPECT_EQ(menu.Name(), "Menu");
    EXPECT_EQ(menu.GetController<ScreenTest::TestController>(), nullptr);
    menu.DestroyController<ScreenTest::TestController>();  // never created: nothing
    EXPECT_TRUE(menu.Controllers().empty());

    ScreenTest::TestController& first = menu.Create<ScreenTest::TestController>();
    int removed = 0;
    first.onRemoving = [&] { ++removed; };
    ScreenTest::OverlayController& overlay = menu.Create<ScreenTest::OverlayController>();
    EXPECT_EQ(menu.GetController<ScreenTest::TestController>(), &first);
    EXPECT_TRUE(menu.ContainsController<ScreenTest::OverlayController>());
    EXPECT_EQ(menu.Get<ScreenTest::OverlayController>(), &overlay);  // the scenario's lookup
    // The engine hands back the very menu that ScreenFixture added to it.
    EXPECT_EQ(Korvel::Core::KorEngine::Get<Menu>(), &menu);
    // Placed as its table row says: parented, not anchored, left active.
    EXPECT_FALSE(overlay.View()->Widget()->IsAnchored());
    EXPECT_TRUE(overlay.View()->Object().ActiveSelf());

    menu.DestroyController<ScreenTest::TestController>();
    // No frame has run since the call, so the removal hook fires inside DestroyController()
    // itself, while the view's object goes only at the end of a frame.
    EXPECT_EQ(removed, 1);  // its RemovedFromEngine ran
    EXPECT_FALSE(menu.ContainsController<ScreenTest::TestController>());
    EXPECT_EQ(menu.Controllers().size(), 1u);
    EXPECT_TRUE(menu.ContainsController<ScreenTest::OverlayController>());
}

}  // namespace
