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
        const int before = aController.actions;
        Tap(*aController.View()->btnAction);
        return aController.actions - before;
    }
};

TEST_F(MenuTest, AddedToEngineMakesTheViewUnderTheRootAnchoredOutsideItAndHidden) {
    ScreenTest::TestController& controller = menu.Create<ScreenTest::TestController>();
    ScreenTest::TestView* view = controller.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(controller.UiRoot(), &root);
    EXPECT_EQ(controller.created, 1);
    EXPECT_EQ(view->Transform().Parent(), &root.Transform());
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_FALSE(view->Active());
    const Platform::Widget& widget = *view->Widget();
    for (const auto* anchor : {&widget.leftAnchor, &widget.bottomAnchor, &widget.rightAnchor,
                               &widget.topAnchor}) {
        EXPECT_EQ(anchor->target.Get(), &root.Transform());
    }
    EXPECT_EQ(widget.leftAnchor.absolute, -10.0f);
    EXPECT_EQ(widget.bottomAnchor.absolute, -10.0f);
    EXPECT_EQ(widget.rightAnchor.absolute, 10.0f);
    EXPECT_EQ(widget.topAnchor.absolute, 10.0f);
    EXPECT_EQ(widget.Size(), glm::vec2(848, 1812));  // the root's 828 × 1792, 10 out each side
    // The view was injected with the resize handler and laid out once at once.
    EXPECT_EQ(view->ResizeScreenHandler(), &resize);
    EXPECT_EQ(view->layouts, 1);
}

TEST_F(MenuTest, ShowAndHideRepeatedNeverSubscribeTwice) {
    ScreenTest::TestController& controller = menu.Create<ScreenTest::TestController>();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shown;
        int actionsPerTap;  // 2 would mean a handler subscribed twice
    };
    const Step steps[] = {
        {"show", [&] { controller.Show(); }, true, 1},
        {"show again", [&] { controller.Show(); }, true, 1},
        {"hide", [&] { controller.Hide(); }, false, 0},
        {"hide again", [&] { controller.Hide(); }, false, 0},
        {"show after hiding twice", [&] { controller.Show(); }, true, 1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(controller.View()->Object().ActiveSelf(), step.shown) << step.what;
        EXPECT_EQ(controller.HasHandlers(), step.shown) << step.what;
        if (step.shown) {
            EXPECT_EQ(ActionsPerTap(controller), step.actionsPerTap) << step.what;
        }
    }
}

TEST_F(MenuTest, DestroyControllerRemovesItAndDestroysItsView) {
    ScreenTest::TestController& controller = menu.Create<ScreenTest::TestController>();
    controller.Show();
    Platform::Ref<ScreenTest::TestView> view = controller.View();
    menu.DestroyController<ScreenTest::TestController>();
    EXPECT_FALSE(menu.ContainsController<ScreenTest::TestController>());
    EXPECT_EQ(menu.Get<ScreenTest::TestController>(), nullptr);
    world.Step();  // destruction takes effect at the end of the frame
    EXPECT_FALSE(view);
    // A resize after the view is gone reaches nobody dead.
    SetScreen(1080, 2340);
    world.Step();
}

TEST_F(MenuTest, CreateGetContainsAndDestroyByKind) {
    EXPECT_EQ(menu.Name(), "Menu");
    EXPECT_EQ(menu.GetController<ScreenTest::TestController>(), nullptr);
    menu.DestroyController<ScreenTest::TestController>();  // never created: nothing
    EXPECT_TRUE(menu.Controllers().empty());

    ScreenTest::TestController& first = menu.Create<ScreenTest::TestController>();
    ScreenTest::OverlayController& overlay = menu.Create<ScreenTest::OverlayController>();
    EXPECT_EQ(menu.GetController<ScreenTest::TestController>(), &first);
    EXPECT_TRUE(menu.ContainsController<ScreenTest::OverlayController>());
    EXPECT_EQ(menu.Get<ScreenTest::OverlayController>(), &overlay);  // the scenario's lookup
    EXPECT_EQ(Korvel::Core::KorEngine::Get<Menu>(), &menu);
    // Placed as its table row says: parented, not anchored, left active.
    EXPECT_FALSE(overlay.View()->Widget()->IsAnchored());
    EXPECT_TRUE(overlay.View()->Object().ActiveSelf());

    menu.DestroyController<ScreenTest::TestController>();
    EXPECT_FALSE(menu.ContainsController<ScreenTest::TestController>());
    EXPECT_EQ(menu.Controllers().size(), 1u);
    EXPECT_EQ(first.removing, 1);
    EXPECT_TRUE(menu.ContainsController<ScreenTest::OverlayController>());
}

}  // namespace
