/*
 * Builds 13 view templates at five screen sizes, 65 builds in all, and measures the laid-out
 * rectangles. For each pair the screen size is set, the view is created under the root, anchored
 * and stepped, and then its sprites, labels and buttons are checked against the size of the
 * screen. Each view is destroyed before the next is built, and the shared log has to be empty at
 * the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "template/ui/ObjectFactory.h"
#include "template/ui/UIButtonTrigger.h"

using namespace Tovrik;

namespace {

// Each name serves as both folder and template, so "LobbyView" becomes "UI/LobbyView/LobbyView".
const char* const VIEWS[] = {
    "TransitionView",  "FlyingCoinsView",  "LobbyView",     "InGameView",   "DebriefingView",
    "GameOverView",    "TouchStickView",   "PopupNotifyView", "LeadboardView", "FlyingLabelsView",
    "HealthBarView",   "SettingsView",     "RateUsView"};

/// Every shipped view template, built under a root that keeps the design width, at the
/// screen shapes players have.
class ViewsTest : public ScreenTest::ScreenFixture {
protected:
    // Returns null when the template can't be created, and the caller then stops the test with the
    // log's text.
    Platform::SceneObject* Build(const std::string& aView, int aWidth, int aHeight) {
        root.minimumWidth = Platform::UiRoot::DESIGN_WIDTH;
        // The size is set before the view is created, so its layout starts from the right screen.
        SetScreen(aWidth, aHeight);
        auto* widget = ObjectFactory::Create<Platform::Widget>("UI/" + aView + "/" + aView,
                                                               &root.Transform());
        if (widget == nullptr) {
            return nullptr;
        }
        widget->SetAnchor(root.Transform(), -10, -10, 10, 10);
        widget->Object().SetActive(true);
        // Anchors and layouts get 30 frames to settle before measuring.
        world.Step(30);
        return &widget->Object();
    }
};

TEST_F(ViewsTest, EveryViewFitsEveryScreenShapeAndItsButtonsAreLargeEnoughToTap) {
    struct Shape {
        int width, height;
    };
    // In points: 9:16, 9:19.5 and 9:21 phones, a 3:4 tablet, a 16:9 desktop window.
    const Shape shapes[] = {{360, 640}, {414, 896}, {412, 961}, {768, 1024}, {1280, 720}};
    for (const char* name : VIEWS) {
        for (const Shape& shape : shapes) {
            const std::string where =
                std::string(name) + " at " + std::to_string(shape.width) + "x" +
                std::to_string(shape.height);
            Platform::SceneObject* view = Build(name, shape.width, shape.height);
            ASSERT_NE(view, nullptr) << where << ": " << log.Joined();
            const Platform::UiRect screen = root.Rect();
            // What shows: sprites and labels (groups may reach past the edges by design).
            std::vector<Platform::Widget*> shown;
            for (auto* sprite : view->GetAllInChildren<Platform::Sprite>()) {
                shown.push_back(sprite);
            }
            for (auto* label : view->GetAllInChildren<Platform::Label>()) {
                shown.push_back(label);
            }
            for (Platform::Widget* widget : shown) {
                const Platform::UiRect rect = widget->RectInRoot();
                // One full dimension is enough to skip, so a strip as wide as the screen isn't
                // checked for its vertical position either.
                if (rect.Width() >= screen.Width() || rect.Height() >= screen.Height()) {
                    continue;  // a layer over the whole screen
                }
                // Shadows may spill; what shows content must lie on the screen.
                const bool content = widget->Object().Name() != "Shadow" &&
                                     widget->Object().Name() != "Rays" &&
                                     widget->Object().Name() != "Glow";
                if (content) {
                    // Half a unit of slack absorbs rounding in the layout.
                    EXPECT_GE(rect.left, screen.left - 0.5f) << where << " " << widget->Object().Name();
                    EXPECT_LE(rect.right, screen.right + 0.5f) << where << " " << widget->Object().Name();
                    EXPECT_GE(rect.bottom, screen.bottom - 0.5f) << where << " " << widget->Object().Name();
                    EXPECT_LE(rect.top, screen.top + 0.5f) << where << " " << widget->Object().Name();
                }
            }
            // Every button is at least 44 points square and plays the press animation.
            for (auto* button : view->GetAllInChildren<UIButtonTrigger>(true)) {
                EXPECT_TRUE(button->isAnimate) << where << " " << button->Object().Name();
                const Platform::UiRect rect = button->Widget()->RectInRoot();
                // The rectangle is in root units and the limit in screen points. If 828 units span
                // 360 pixels, one pixel is 2.3 units and the button needs at least 101.2 units.
                EXPECT_GE(rect.Width() / root.UnitsPerPixel(), 44.0f)
                    << where << " " << button->Object().Name();
                EXPECT_GE(rect.Height() / root.UnitsPerPixel(), 44.0f)
                    << where << " " << button->Object().Name();
            }
            // Removed at once, so the next build doesn't share the root with this view.
            Platform::World::DestroyImmediate(*view);
        }
    }
    // One log entry from any of the builds fails here.
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

}  // namespace
