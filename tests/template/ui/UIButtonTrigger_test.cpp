/*
 * Drives a button built from a template through simulated pointer presses and direct setter calls,
 * then checks its events, scale, alpha and child objects. A press or release starts at the
 * fixture's pointer and reaches the button, which raises events that the test's handlers note in
 * one recorder. The press animation needs stepped time, while the disabled, loading and caption
 * setters take effect at once.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/UIButtonTrigger.h"

using namespace Tovrik;

namespace {

/// A button from "Test/Button" (label, icon, spinner, a toolkit button and a pulse),
/// with every event it raises noted in order.
class ButtonTest : public ScreenTest::ScreenFixture {
protected:
    // The template is read from the test content folder, not the game's. The instance hangs under
    // the root, and the reference is bound straight from the lookup, so the template has to exist
    // and carry a UIButtonTrigger.
    ButtonTest()
        : ScreenFixture(KORVEL_TEST_CONTENT),
          button(*Platform::Resources::Instantiate("Test/Button", &root.Transform())
                      ->Get<UIButtonTrigger>()) {
        button.EventOver.Subscribe<&ButtonTest::Over>(*this);
        button.EventOut.Subscribe<&ButtonTest::Out>(*this);
        button.EventDown.Subscribe<&ButtonTest::Down>(*this);
        button.EventUp.Subscribe<&ButtonTest::Up>(*this);
        button.EventClick.Subscribe<&ButtonTest::Click>(*this);
    }
    void Over() { events.Add("over"); }
    void Out() { events.Add("out"); }
    void Down() { events.Add("down"); }
    void Up() { events.Add("up"); }
    void Click() { events.Add("click"); }

    UIButtonTrigger& button;
    TestSupport::Recorder events;
};

TEST_F(ButtonTest, TapRaisesItsEventsAndAnimatesThePress) {
    Press(button);
    // The pointer arrives and goes down in one call, so the hover event comes before the press.
    EXPECT_EQ(events.Joined(), "over down");
    world.StepSeconds(UIButtonTrigger::PRESS_DURATION);
    EXPECT_NEAR(button.Scale(), UIButtonTrigger::PRESSED_SCALE, 1e-4f);
    EXPECT_EQ(button.Transform().LocalScale(), glm::vec3(button.Scale()));
    Release(button);
    EXPECT_EQ(events.Joined(), "over down up click");
    world.StepSeconds(UIButtonTrigger::RELEASE_DURATION);
    EXPECT_NEAR(button.Scale(), 1.0f, 1e-4f);
    // The toolkit button on the same object was told to animate nothing.
    EXPECT_EQ(button.Object().Get<Platform::Button>()->TweenTarget(), nullptr);
}

TEST_F(ButtonTest, WithoutAnimationThePressRaisesTheSameEventsAndKeepsTheScale) {
    button.isAnimate = false;
    button.Object().Get<Platform::ScaleTween>()->Enabled(false);  // no idle pulse either
    Press(button);
    world.StepSeconds(0.2f);
    // Exact equality works because neither the press nor the pulse writes the scale.
    EXPECT_EQ(button.Scale(), 1.0f);
    Release(button);
    EXPECT_EQ(events.Joined(), "over down up click");
    EXPECT_EQ(button.Scale(), 1.0f);
}

TEST_F(ButtonTest, DisabledSwallowsEveryEventAndShowsHalfAlpha) {
    button.IsDisabled(true);
    EXPECT_EQ(button.Alpha(), 0.5f);
    // The pulse stops along with the events, or it would move the scale away from the 1 checked
    // below.
    EXPECT_FALSE(button.Object().Get<Platform::ScaleTween>()->Enabled());
    Tap(button);
    // A direct call skips the pointer path, so this shows that the button itself drops the event.
    button.OnHover(false);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(events.Empty()) << events.Joined();
    EXPECT_EQ(button.Scale(), 1.0f);

    button.IsDisabled(false);
    EXPECT_EQ(button.Alpha(), 1.0f);
    EXPECT_TRUE(button.Object().Get<Platform::ScaleTween>()->Enabled());
    Tap(button);  // the pointer has stayed over the button since the first tap
    EXPECT_EQ(events.Joined(), "down up click");
}

TEST_F(ButtonTest, LoadingShowsThePreloaderInsteadOfTheIcon) {
    ASSERT_TRUE(button.preloader && button.icon);
    EXPECT_FALSE(button.preloader->Object().ActiveSelf());
    button.IsLoading(true);
    EXPECT_TRUE(button.preloader->Object().ActiveSelf());
    EXPECT_FALSE(button.icon->Object().ActiveSelf());
    button.IsLoading(false);
    EXPECT_FALSE(button.preloader->Object().ActiveSelf());
    EXPECT_TRUE(button.icon->Object().ActiveSelf());
}

TEST_F(ButtonTest, ScaleWritesAllThreeAxes) {
    // Unequal axes show which one is read: the getter gives x, here 2, while the setter overwrites
    // all three.
    button.Transform().LocalScale({2, 3, 4});
    EXPECT_EQ(button.Scale(), 2.0f);
    button.Scale(0.75f);
    EXPECT_EQ(button.Transform().LocalScale(), glm::vec3(0.75f));
}

TEST_F(ButtonTest, CaptionGoesThroughTheLabelAndWarnsWithoutOne) {
    EXPECT_EQ(button.Caption(), "Play");
    button.Caption("Next");
    EXPECT_EQ(button.label->Text(), "Next");

    button.label = nullptr;
    EXPECT_EQ(button.Caption(), "");
    button.Caption("Lost");
    // Reading the caption logged nothing; just the write did. The count must hold before entry 0
    // is read.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].find("[ButtonTrigger]"), std::string::npos) << log.Joined();
    EXPECT_NE(log.Entries()[0].find("Button `Button` has no assigned label!"), std::string::npos)
        << log.Joined();
}

TEST_F(ButtonTest, AButtonWithoutPreloaderOrIconChangesNothingWhenLoading) {
    button.preloader = nullptr;
    button.icon = nullptr;
    button.IsLoading(true);
    // The loading state is kept even with no child to switch.
    EXPECT_TRUE(button.IsLoading());
    EXPECT_EQ(button.Alpha(), 1.0f);
}

}  // namespace
