/*
 * Presses and releases a pointer on a button and checks its scale and click count after stepping
 * the world. The button scales its tween target down while held, and back up on release, when it
 * also calls its click handlers. The target may be set to null, a choice that must survive cloning
 * from a template. The last test covers a separate component that pulses the scale on unscaled
 * time.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTypes.h"

using namespace Platform;

namespace {

class ButtonTest : public UiTest {
protected:
    // The button is added to a 200 by 100 widget, and the handler only counts, so each test can
    // see clicks through one number.
    ButtonTest() : button(MakeWidget("Play", {0, 0}, {200, 100})) {
        rootObject.AddComponent<UiCamera>();
        trigger = &button.Object().AddComponent<Button>();
        trigger->onClick.push_back([this] { ++clicks; });
    }
    glm::vec3 Scale() const { return button.Transform().LocalScale(); }

    Widget& button;
    Button* trigger;
    int clicks = 0;
};

TEST_F(ButtonTest, PressScalesTheTargetAndReleaseClicksAndRestores) {
    UiInput::PointerDown(0, {414, 896});
    // The 0.3 s leave time for the press animation to settle at 0.95 before the scale is read.
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Scale().x, 0.95f, 1e-4f);
    UiInput::PointerUp(0, {414, 896});
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WithoutATweenTargetTheButtonOnlyClicks) {
    // Null means that nothing is animated. It differs from a target never set, for which the
    // button scales its own transform.
    trigger->TweenTarget(nullptr);
    UiInput::PointerDown(0, {414, 896});
    world.StepSeconds(0.3f);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    UiInput::PointerUp(0, {414, 896});
    world.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClonedButtonKeepsTheTweenTargetChoiceOfItsTemplate) {
    RegisterUiTypes(ComponentRegistry::Instance());
    std::unique_ptr<SceneObject> quiet = World::CreateTemplate("Quiet");
    quiet->AddComponent<Button>().TweenTarget(nullptr);
    std::unique_ptr<SceneObject> plain = World::CreateTemplate("Plain");
    plain->AddComponent<Button>();

    SceneObject& quietCopy = World::Instantiate(*quiet);
    SceneObject& plainCopy = World::Instantiate(*plain);

    EXPECT_EQ(quietCopy.Get<Button>()->TweenTarget(), nullptr);  // none, as chosen
    // The default must be the copy's own transform. Pointing at the template's would animate the
    // wrong object.
    EXPECT_EQ(plainCopy.Get<Button>()->TweenTarget(), &plainCopy.Transform());
}

TEST_F(ButtonTest, ADisabledButtonNeitherAnimatesNorClicks) {
    trigger->isEnabled = false;
    UiInput::PointerDown(0, {414, 896});
    UiInput::PointerUp(0, {414, 896});
    world.StepSeconds(0.3f);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheScaleTweenPulsesWhileEnabledAndRestoresWhenDisabled) {
    auto& pulse = button.Object().AddComponent<ScaleTween>();
    pulse.from = glm::vec3(1.0f);
    pulse.to = glm::vec3(1.2f);
    pulse.duration = 0.5f;
    pulse.ease = Ease::Linear;
    Time::TimeScale(0.0f);  // the UI pulses on the unscaled clock
    // A leg takes 0.5 s, or 30 frames, so frame 15 is halfway from 1 to 1.2. Frame 45 is halfway
    // back and frame 60 is at the start again.
    world.Step(15);         // a quarter of the way there and back
    EXPECT_NEAR(Scale().x, 1.1f, 1e-3f);
    world.Step(30);
    EXPECT_NEAR(Scale().x, 1.1f, 1e-3f);  // on the way back
    world.Step(15);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-3f);
    // These frames carry the clock past the finished round trip, and disabling must then put the
    // scale back to exactly 1.
    world.Step(10);
    pulse.Enabled(false);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
}

}  // namespace
