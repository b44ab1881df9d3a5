#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "template/ui/PopupNotifyController.h"

using namespace Tovrik;

namespace {

/// The game's popup notice, with its completions counted.
class PopupNotifyTest : public ScreenTest::ScreenFixture {
protected:
    PopupNotifyTest() : notice(menu.Create<PopupNotifyController>()) {
        notice.View()->EventComplete.Subscribe<&PopupNotifyTest::Completed>(*this);
    }
    void Completed() { ++completed; }
    [[nodiscard]] bool Up() const { return notice.View()->Object().ActiveSelf(); }
    [[nodiscard]] std::string Text() const { return notice.View()->description->Text(); }
    [[nodiscard]] Platform::Widget& Container() const { return *notice.View()->container; }
    [[nodiscard]] float Y() const { return Container().Transform().LocalPosition().y; }

    PopupNotifyController& notice;
    int completed = 0;
};

TEST_F(PopupNotifyTest, ANoticeSlidesInRestsAndFadesOutByItself) {
    EXPECT_FALSE(Up());  // hidden at creation
    notice.SetDescription("Oops!").Show();
    EXPECT_TRUE(Up());
    EXPECT_EQ(Text(), "Oops!");
    EXPECT_EQ(Container().Alpha(), 0.0f);  // the start is written at once
    EXPECT_EQ(Y(), -100.0f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Container().Alpha(), 1.0f);
    EXPECT_LT(Y(), 0.0f);
    world.StepSeconds(1.25f);  // 1.55 s: at rest, fading out and drifting up
    EXPECT_GT(Y(), 0.0f);
    EXPECT_LT(Container().Alpha(), 1.0f);
    EXPECT_EQ(completed, 0);
    notice.Hide();  // does nothing: the notice hides itself
    EXPECT_TRUE(Up());
    world.StepSeconds(0.3f);
    EXPECT_FALSE(Up());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Y(), 25.0f);
}

TEST_F(PopupNotifyTest, ANoticeAskedForWhileOneRunsOnlyChangesTheRunningOnesText) {
    notice.SetDescription("Oops!").Show();
    world.StepSeconds(1.0f);
    const float y = Y();
    notice.SetDescription("Sorry, AD video not ready yet!").Show();
    EXPECT_EQ(Text(), "Sorry, AD video not ready yet!");
    EXPECT_EQ(Y(), y);  // not restarted
    EXPECT_EQ(Container().Alpha(), 1.0f);
    world.StepSeconds(0.8f);  // the first notice's end, 1.8 s after it began
    EXPECT_FALSE(Up());
    EXPECT_EQ(completed, 1);
    world.StepSeconds(2.0f);
    EXPECT_EQ(completed, 1);  // nothing was queued

    notice.SetDescription("Tap on a star to rate us :)").Show();  // idle again: a new run
    EXPECT_TRUE(Up());
    EXPECT_EQ(Y(), -100.0f);
    world.StepSeconds(2.0f);
    EXPECT_EQ(completed, 2);
}

}  // namespace
