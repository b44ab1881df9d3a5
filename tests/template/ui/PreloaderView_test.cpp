/*
 * Checks the loading spinner, a ring of dots lit one after another, and the sliding bar that holds
 * the restart button. The spinner comes from a button template and is switched on through the
 * button's loading state, while the bar is put together by hand in its test. Both are driven by
 * frame time, so the tests step the world to points before and after the end of each motion.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenFixture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/UIButtonTrigger.h"

using namespace Tovrik;

namespace {

class PreloaderTest : public ScreenTest::ScreenFixture {
protected:
    PreloaderTest() : ScreenFixture(KORVEL_TEST_CONTENT) {}

    /// The spinner of "Test/Button" (radius 30, eight dots), shown.
    PreloaderView& Spinner() {
        auto* button =
            Platform::Resources::Instantiate("Test/Button", &root.Transform())->Get<UIButtonTrigger>();
        button->IsLoading(true);
        world.Step();  // the spinner makes its dots before its first frame
        return *button->preloader;
    }
};

TEST_F(PreloaderTest, DotsSitEvery45DegreesWithFadingStartAlphas) {
    PreloaderView& spinner = Spinner();
    ASSERT_EQ(spinner.Items().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const auto& item = spinner.Items()[static_cast<std::size_t>(i)];
        const Platform::Transform& dot = item.sprite->Transform();
        // The dot's angle in radians. Dot 1 lies at 45 degrees, about (21.2, 21.2), and dot 2 at
        // 90 degrees, (0, 30); each is also turned by its own angle.
        const float a = i * 45.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(dot.LocalPosition().x, 30.0f * std::cos(a), 1e-3f) << i;
        EXPECT_NEAR(dot.LocalPosition().y, 30.0f * std::sin(a), 1e-3f) << i;
        EXPECT_NEAR(dot.LocalEulerAngles().z, std::fmod(i * 45.0f, 360.0f), 1e-2f) << i;
        EXPECT_TRUE(dot.Object().ActiveSelf());
    }
    // 0.25 / (i + 1): 0.25 down to 1/32, less what the first frame faded (0.25 × dt).
    const float faded = 0.25f * TestSupport::TestWorld::FRAME;
    EXPECT_NEAR(spinner.Items()[0].time, 0.25f - faded, 1e-5f);
    EXPECT_NEAR(spinner.Items()[7].time, 0.25f / 8 - faded, 1e-5f);
}

TEST_F(PreloaderTest, TheLightStepsBackwardsRoundTheRing) {
    PreloaderView& spinner = Spinner();
    EXPECT_EQ(spinner.NextIndex(), 0);
    // The light moves every 0.125 s. After 0.13 s it has moved once, from 0 back round to 7;
    // another 0.125 s makes 0.255 s, past the second move at 0.25, so it reaches 6.
    world.StepSeconds(0.13f);  // past fadeTime / 2
    EXPECT_EQ(spinner.NextIndex(), 7);
    EXPECT_GT(spinner.Items()[7].time, spinner.Items()[6].time);
    world.StepSeconds(0.125f);
    EXPECT_EQ(spinner.NextIndex(), 6);
    // A lit dot's alpha is its light over fadeTime, plus 0.1.
    world.Step();
    const auto& lit = spinner.Items()[6];
    // An alpha of 0.9 stands for a light of 0.2, since 0.2 / 0.25 + 0.1 = 0.9; the dot lit last
    // must still be above that.
    EXPECT_GT(lit.sprite->Alpha(), 0.9f);
}

TEST_F(PreloaderTest, ShowAndHideWithAndWithoutFading) {
    PreloaderView& spinner = Spinner();
    spinner.Hide(false);
    EXPECT_FALSE(spinner.Object().ActiveSelf());
    spinner.Show(true);
    EXPECT_TRUE(spinner.Object().ActiveSelf());
    EXPECT_EQ(spinner.Alpha(), 0.0f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(spinner.Alpha(), 1.0f);
    spinner.Hide(true);
    // The fade is caught halfway: the object must stay active while it fades and be switched off
    // only by 0.3 s in all.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(spinner.Object().ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(spinner.Object().ActiveSelf());
}

TEST_F(PreloaderTest, ButtonsBarSlidesInAndOutAndRaisesRestartWhileShown) {
    Platform::SceneObject& barObject = world.Create("Bar", &root.Transform());
    barObject.AddComponent<Platform::Widget>();
    auto& bar = barObject.AddComponent<ButtonsBar>();
    Platform::SceneObject& container = world.Create("Container", &barObject.Transform());
    // The container and the button are wired before the first Show(), which moves the one and
    // subscribes to the other.
    bar.container = &container.AddComponent<Platform::Widget>();
    auto* restart =
        Platform::Resources::Instantiate("Test/Button", &container.Transform())->Get<UIButtonTrigger>();
    bar.btnRestart = restart;
    int restarts = 0;
    struct Counter {
        int* count;
        void Restart() { ++*count; }
    } counter{&restarts};
    bar.EventRestart.Subscribe<&Counter::Restart>(counter);

    bar.Show();
    bar.Show();  // the click handler is still subscribed once
    // No frame has run yet, so this is the start of the slide: 60 units up and fully transparent.
    EXPECT_EQ(container.Transform().LocalPosition(), glm::vec3(0, 60, 0));
    EXPECT_EQ(bar.container->Alpha(), 0.0f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(container.Transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(bar.container->Alpha(), 1.0f);
    Tap(*restart);
    EXPECT_EQ(restarts, 1);

    bar.Hide();
    world.StepSeconds(0.1f);
    EXPECT_TRUE(barObject.ActiveSelf());
    bar.Show();  // a show during the hide keeps the bar up
    // This goes 0.4 s past the Hide() call, longer than a whole hide takes, so an end left over
    // from the interrupted one would have switched the bar off.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(barObject.ActiveSelf());
    bar.Hide();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(barObject.ActiveSelf());
    EXPECT_EQ(container.Transform().LocalPosition(), glm::vec3(0, 60, 0));
}

}  // namespace
