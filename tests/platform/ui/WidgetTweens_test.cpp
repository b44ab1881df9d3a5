/*
 * Runs alpha, colour and size tweens on widgets over stepped time and checks start values, end
 * values and what happens when the widget is destroyed midway.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/scene/World.h"
#include "platform/ui/WidgetTweens.h"

using namespace Platform;

namespace {

TEST_F(UiTest, AFromAlphaTweenShowsItsStartInTheSameFrame) {
    Widget& widget = MakeWidget("View", {0, 0}, {100, 100});
    widget.Alpha(0.7f);
    Tween tween = DoAlpha(widget, 0.0f, 1.0f, 0.25f);
    // No step has run yet: the start value replaces 0.7 as soon as the tween is made.
    EXPECT_EQ(widget.Alpha(), 0.0f);
    world.StepSeconds(0.25f);
    EXPECT_EQ(widget.Alpha(), 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(UiTest, WidgetTweensEndOnTheirValuesAndStopWithTheWidget) {
    Widget& widget = MakeWidget("Bar", {0, 0}, {100, 20});
    DoColor(widget, {0, 1, 0, 1}, 0.5f);
    DoSize(widget, {300, 40}, 0.5f).SetEase(Ease::Linear);
    world.StepSeconds(0.25f);
    // Half of the 0.5 seconds with linear easing: 100 + (300 - 100) / 2 = 200.
    EXPECT_NEAR(widget.Width(), 200.0f, 1.0f);
    world.StepSeconds(0.25f);
    EXPECT_EQ(widget.Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(widget.Size(), glm::vec2(300, 40));

    bool completed = false;
    Tween fade = DoAlpha(widget, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    World::Destroy(widget.Object());
    // Longer than the fade's one second, so a tween that had survived its widget would have
    // completed by now.
    world.StepSeconds(1.5f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
