/*
 * Tests the on-screen stick by feeding touch events to the input layer and stepping a frame after
 * each one. A touch moves the base under the finger, a drag moves the knob within a radius and
 * sets direction, force and angle, and a release sends both back to rest. Touch and release events
 * are recorded in order, next to callbacks that fire once. Finger positions are in screen pixels
 * while the stick works in overlay units, so several expected values convert between the two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Sprite.h"
#include "template/ui/hud/TouchStickController.h"

using namespace Tovrik;

namespace {

using Type = Platform::DeviceEvent::Type;

/// The game's touch stick, enabled and visible, with fingers arriving through the input
/// layer as a player's do; its touch and release events noted in order.
class TouchStickTest : public ScreenTest::ScreenFixture {
protected:
    TouchStickTest() : stick(menu.Create<TouchStickController>()) {
        // Subscribed before the first step, so no event can be missed.
        stick.EventTouch.Subscribe<&TouchStickTest::Touched>(*this);
        stick.EventRelease.Subscribe<&TouchStickTest::Released>(*this);
        world.Step();  // the stick initialises on its first frame
    }
    void Touched() { events.Add("touch"); }
    void Released() { events.Add("release"); }

    // One event and one frame, so the stick has dealt with the finger by the time the call
    // returns.
    void Finger(Type aType, int aId, glm::vec2 aPixel) {
        Platform::Input::Feed(Platform::DeviceEvent::Touch(aType, aId, aPixel));
        world.Step();
    }
    [[nodiscard]] TouchStickView& View() const { return *stick.View(); }
    [[nodiscard]] glm::vec3 Base() const { return View().container->LocalPosition(); }
    [[nodiscard]] glm::vec3 Knob() const { return View().sprStick->Transform().LocalPosition(); }

    TouchStickController& stick;
    TestSupport::Recorder events;
};

TEST_F(TouchStickTest, ADragMovesTheKnobByOverlayUnitsPerScreenPixelUpToTheRadius) {
    // A phone of half the design's pixels: one pixel is W / screen width overlay units.
    SetScreen(414, 896);
    // The overlay takes on the new screen size during this frame, and the ratio below depends on
    // it.
    world.Step();
    // With an overlay 828 units wide, a screen of 414 pixels gives 2 units to each pixel.
    const float perPixel = resize.Width() / 414.0f;
    ASSERT_GT(perPixel, 1.5f);
    const float radius = View().radius;
    struct Case {
        glm::vec2 drag;  // pixels
        glm::vec2 direction;
        float force;
    };
    // Drags are given in pixels, so distances in units are divided by the ratio. A force of 0 in
    // the last row is only a mark that the expected values are worked out from the drag; its
    // direction entry is not read.
    const Case cases[] = {
        {{3.0f * radius / perPixel, 0.0f}, {1.0f, 0.0f}, 1.0f},            // three radii: clamped
        {{0.0f, radius / 2.0f / perPixel}, {0.0f, 0.5f}, 0.5f},            // up uses the width ratio
        {{-30.0f, -40.0f}, {-30.0f, -40.0f}, 0.0f},                         // diagonal, inside
    };
    for (const Case& c : cases) {
        Finger(Type::TouchDown, 1, {200, 300});
        Finger(Type::TouchMove, 1, glm::vec2(200, 300) + c.drag);
        if (c.force == 0.0f) {  // inside the radius: the drag itself, in units
            // The drag of 30 by 40 is 50 pixels long, so at 2 units a pixel it is 100 units, and
            // the force is 100 over the radius.
            const glm::vec2 units = c.drag * perPixel;
            EXPECT_NEAR(stick.Force(), glm::length(units) / radius, 1e-4f);
            EXPECT_NEAR(stick.Direction().x, units.x / radius, 1e-4f);
            EXPECT_NEAR(stick.Direction().y, units.y / radius, 1e-4f);
            EXPECT_NEAR(Knob().x, units.x, 1e-3f);
        } else {
            EXPECT_NEAR(stick.Force(), c.force, 1e-4f);
            EXPECT_NEAR(stick.Direction().x, c.direction.x, 1e-4f);
            EXPECT_NEAR(stick.Direction().y, c.direction.y, 1e-4f);
            // The knob lies at force times radius from the centre, so the drag of three radii
            // leaves it on the rim.
            EXPECT_NEAR(glm::length(glm::vec2(Knob())), c.force * radius, 1e-3f);
        }
        // The angle is in degrees, counted from the right towards up: the upward drag gives 90.
        EXPECT_NEAR(stick.Angle(),
                    std::atan2(stick.Direction().y, stick.Direction().x) * 180.0f / 3.14159265f,
                    1e-3f);
        Finger(Type::TouchUp, 1, glm::vec2(200, 300) + c.drag);
        // The direction is zero on the release frame itself, although the knob is still gliding
        // back.
        EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    }
}

TEST_F(TouchStickTest, TheBaseJumpsUnderTheFingerAndRestsCentredAFifthUpWhenIdle) {
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Base().x, 0.0f, 1e-3f);
    // A fifth of the height measured from the bottom, with the origin at the centre: 358.4 - 896 =
    // -537.6.
    EXPECT_NEAR(Base().y, 0.2f * 1792.0f - 896.0f, 1e-2f);

    Finger(Type::TouchDown, 1, {600, 300});
    EXPECT_TRUE(stick.IsTouched());
    // Pixels count from the lower left corner and the base from the centre, so (600, 300) on a
    // screen of 828 by 1792 becomes (186, -596).
    EXPECT_NEAR(Base().x, 600.0f - 414.0f, 1e-3f);
    EXPECT_NEAR(Base().y, 300.0f - 896.0f, 1e-3f);

    // A turn of the screen while held leaves the stick where the finger put it ...
    SetScreen(1792, 828);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Base().x, 600.0f - 414.0f, 1e-3f);
    // ... and once released it glides to the new resting point.
    Finger(Type::TouchUp, 1, {600, 300});
    world.StepSeconds(0.3f);
    EXPECT_NEAR(Base().x, 0.0f, 1e-3f);
    // The same fifth, now of the height the overlay has after the turn.
    EXPECT_NEAR(Base().y, 0.2f * resize.Height() - resize.Height() / 2.0f, 1e-2f);
}

TEST_F(TouchStickTest, OneFingerOwnsTheStickAndASecondIsIgnoredToItsRelease) {
    Finger(Type::TouchDown, 1, {400, 400});
    const glm::vec3 base = Base();
    Finger(Type::TouchDown, 2, {100, 1500});
    // The second finger lands far from the first, so a base that followed it would clearly have
    // moved.
    EXPECT_EQ(Base(), base);
    Finger(Type::TouchMove, 2, {300, 1500});
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    Finger(Type::TouchUp, 2, {300, 1500});
    // Lifting the finger that was ignored must not let go of the stick the first one holds.
    EXPECT_TRUE(stick.IsTouched());
    Finger(Type::TouchMove, 1, {450, 400});
    EXPECT_GT(stick.Direction().x, 0.0f);
    Finger(Type::TouchUp, 1, {450, 400});
    EXPECT_FALSE(stick.IsTouched());
    // Only the owning finger's press and release are announced.
    EXPECT_EQ(events.Joined(), "touch release");
}

TEST_F(TouchStickTest, TheOneShotTouchCallbackFiresOnceThenOnlyTheEvent) {
    int armed = 0;
    int released = 0;
    stick.OnTouch([&] { ++armed; }).OnRelease([&] { ++released; });
    Finger(Type::TouchDown, 1, {400, 400});
    EXPECT_EQ(armed, 1);
    Finger(Type::TouchUp, 1, {400, 400});
    EXPECT_EQ(released, 1);
    Finger(Type::TouchDown, 1, {400, 400});
    // The second press and release raise the events again, but both callbacks were used up by the
    // first round.
    Finger(Type::TouchUp, 1, {400, 400});
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(events.Joined(), "touch release touch release");

    // An empty callback clears an armed one; a disabled stick hears no finger at all.
    stick.OnTouch([&] { ++armed; }).OnTouch(nullptr);
    Finger(Type::TouchDown, 1, {400, 400});
    Finger(Type::TouchUp, 1, {400, 400});
    EXPECT_EQ(armed, 1);
    events.Clear();
    // The callback is armed while the stick is off. It is not lost: it stays in place through the
    // touches that go unheard and fires on the first one after the stick is enabled again.
    stick.SetEnable(false).OnTouch([&] { ++armed; });
    Finger(Type::TouchDown, 1, {400, 400});
    Finger(Type::TouchUp, 1, {400, 400});
    EXPECT_EQ(armed, 1);
    EXPECT_TRUE(events.Empty());
    stick.SetEnable(true);
    Finger(Type::TouchDown, 1, {400, 400});
    EXPECT_EQ(armed, 2);
}

TEST_F(TouchStickTest, DisablingAHeldStickResetsIt) {
    Finger(Type::TouchDown, 1, {400, 400});
    Finger(Type::TouchMove, 1, {500, 400});
    // No frame is stepped after this, so the reset is immediate, and the knob jumps to the centre
    // instead of gliding there.
    stick.SetEnable(false);
    EXPECT_FALSE(stick.IsTouched());
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    EXPECT_EQ(Knob(), glm::vec3(0.0f));
}

TEST_F(TouchStickTest, AReleasedKnobGlidesBackByFourFrameTimesAFrame) {
    const float radius = View().radius;
    Finger(Type::TouchDown, 1, {400, 400});
    // Three radii to the right, so the knob is held at exactly one radius and the glide starts
    // from a known place.
    Finger(Type::TouchMove, 1, {400 + 3 * radius, 400});
    ASSERT_NEAR(Knob().x, radius, 1e-3f);
    Finger(Type::TouchUp, 1, {400 + 3 * radius, 400});  // this frame glides once
    // The share of the distance left after each frame: at 60 frames a second it is 1 - 4/60, about
    // 0.933.
    const float keep = 1.0f - 4.0f * TestSupport::TestWorld::FRAME;
    EXPECT_NEAR(Knob().x, radius * keep, 1e-3f);
    world.Step(9);
    // The release frame and these nine make ten, and 0.933 to the tenth power leaves about half
    // the radius.
    EXPECT_NEAR(Knob().x, radius * std::pow(keep, 10.0f), 1e-2f);
    EXPECT_NEAR(Knob().y, 0.0f, 1e-4f);
    // The distance shrinks by a factor and never reaches zero exactly, so after three seconds it
    // is compared with a tolerance.
    world.StepSeconds(3.0f);
    EXPECT_NEAR(Knob().x, 0.0f, 0.05f);
}

TEST_F(TouchStickTest, SetVisibleFadesKnobAndBaseBetweenMaxAlphaAndNothing) {
    stick.SetVisible(false);
    world.StepSeconds(0.15f);
    EXPECT_EQ(View().sprStick->Alpha(), 0.0f);
    EXPECT_EQ(View().sprBackground->Alpha(), 0.0f);
    stick.SetVisible(true);
    world.StepSeconds(0.15f);
    // Shown in full means maxAlpha, which the view sets, and not necessarily an alpha of 1.
    EXPECT_FLOAT_EQ(View().sprStick->Alpha(), View().maxAlpha);
    EXPECT_FLOAT_EQ(View().sprBackground->Alpha(), View().maxAlpha);
}

}  // namespace
