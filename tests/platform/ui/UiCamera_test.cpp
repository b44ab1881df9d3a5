/*
 * Feeds pointer events into the UI and checks which widgets hear them, in what order and under
 * which touch id. A test places widgets with `Listening`, reports events through `UiInput` (or raw
 * device events through `Input`), then steps the world before it reads the log. The probes of a
 * test share one log, so a single joined string proves both who was called and the order across
 * widgets. Hit testing depends on depth, activity, clipping and anchors, and the tests vary these
 * one at a time.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/scene/World.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiCamera.h"
#include "support/Recorder.h"

using namespace Platform;

namespace {

/// Notes every pointer call with the widget's name and the touch id.
class PointerProbe : public Component, public PointerHandler {
public:
    // Keeps the address of the log, not a copy, because several probes must write to the same one.
    explicit PointerProbe(TestSupport::Recorder& aLog) : log(&aLog) {}
    void OnHover(bool aIsOver) override { Note(aIsOver ? "over" : "out"); }
    void OnPress(bool aIsDown) override { Note(aIsDown ? "down" : "up"); }
    void OnClick() override { Note("click"); }
    void OnDrag(const glm::vec2& aDelta) override {
        // The casts drop fractions, so the logged text stays exact for the whole-number moves used
        // here: a move by (10, 20) reads "drag(10,20)".
        Note("drag(" + std::to_string(static_cast<int>(aDelta.x)) + "," +
             std::to_string(static_cast<int>(aDelta.y)) + ")");
    }
    // Asks for the touch id during the call itself, so an entry such as "Stick:drag(10,20)#3"
    // shows which touch the camera was handling at that moment.
    void Note(const std::string& aWhat) {
        log->Add(Object().Name() + ":" + aWhat + "#" + std::to_string(UiCamera::CurrentTouchId()));
    }
    TestSupport::Recorder* log;
};

/// Screen pixels of a root point on the design screen (one unit per pixel).
glm::vec2 Px(float aX, float aY) {
    // The root's origin is the middle of the screen, so half of 828 × 1792 is added: Px(50, 0) is
    // pixel (464, 896). This holds only while the fixture's design screen is set; after a resize,
    // give pixels directly.
    return {414 + aX, 896 + aY};
}

class UiCameraTest : public UiTest {
protected:
    UiCameraTest() : camera(rootObject.AddComponent<UiCamera>()) {}

    // Makes a widget that can hear the pointer. A null parent puts it directly below the UI root;
    // `aCenter` is relative to the parent.
    Widget& Listening(std::string aName, glm::vec2 aCenter, glm::vec2 aSize, int aDepth,
                      Transform* aParent = nullptr) {
        Widget& widget = MakeWidget(std::move(aName), aCenter, aSize, aParent);
        widget.Depth(aDepth);
        widget.Object().AddComponent<PointerProbe>(log);
        return widget;
    }
    // Press and release are both reported before the one step, so this also covers a tap that
    // begins and ends within a single frame.
    void Tap(int aId, glm::vec2 aPixel) {
        UiInput::PointerDown(aId, aPixel);
        UiInput::PointerUp(aId, aPixel);
        world.Step();
    }

    UiCamera& camera;
    TestSupport::Recorder log;
};

TEST_F(UiCameraTest, OnlyTheTopmostWidgetHearsThePointer) {
    // Back covers x from -200 to 200 and Front from 0 to 100. The first tap at x = 50 lies in
    // both, so depth decides; the second at -150 lies in Back alone.
    Listening("Back", {0, 0}, {400, 400}, 1);
    Listening("Front", {50, 0}, {100, 100}, 2);
    MakeWidget("Deaf", {50, 0}, {50, 50}).Depth(9);  // no handler: the pointer passes through

    Tap(0, Px(50, 0));
    // A finger has no hover of its own: "over" comes just before the press and "out" follows the
    // click, once the finger is gone.
    EXPECT_EQ(log.Joined(), "Front:over#0 Front:down#0 Front:up#0 Front:click#0 Front:out#0");

    log.Clear();
    Tap(0, Px(-150, 0));
    EXPECT_EQ(log.Joined(), "Back:over#0 Back:down#0 Back:up#0 Back:click#0 Back:out#0");

    log.Clear();
    Tap(0, Px(300, 0));  // nothing there
    EXPECT_TRUE(log.Empty());
}

TEST_F(UiCameraTest, ARaycastTargetBlocksWidgetsBelowIt) {
    Listening("Button", {0, 0}, {100, 100}, 1);
    Widget& fade = MakeWidget("Fade", {0, 0}, {828, 1792});
    fade.Depth(5);
    // Fade has no handler, so without this flag the tap would pass through it to the button, as it
    // does with "Deaf" above.
    fade.raycastTarget = true;
    Tap(0, Px(0, 0));
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(camera.WidgetAt(Px(0, 0)), &fade);
}

TEST_F(UiCameraTest, NothingReachesAWidgetWhoseObjectIsInactive) {
    Listening("Back", {0, 0}, {400, 400}, 1);
    Widget& front = Listening("Front", {0, 0}, {100, 100}, 2);
    front.Object().SetActive(false);
    Tap(0, Px(0, 0));
    EXPECT_EQ(log.Joined(), "Back:over#0 Back:down#0 Back:up#0 Back:click#0 Back:out#0");

    // Deactivated between press and release: the release and the click are not sent.
    front.Object().SetActive(true);
    log.Clear();
    UiInput::PointerDown(0, Px(0, 0));
    // The press must reach Front while it is still active, so it gets a step of its own before the
    // object is switched off.
    world.Step();
    front.Object().SetActive(false);
    UiInput::PointerUp(0, Px(0, 0));
    world.Step();
    // Not even the closing "out" is sent, so a handler can't count on it to undo what "over" or
    // "down" began.
    EXPECT_EQ(log.Joined(), "Front:over#0 Front:down#0");
}

TEST_F(UiCameraTest, DisabledHandlersHearNothing) {
    Widget& button = Listening("Button", {0, 0}, {100, 100}, 1);
    // Only the handler component is switched off; the widget and its object stay active.
    button.Object().Get<PointerProbe>()->Enabled(false);
    Tap(0, Px(0, 0));
    EXPECT_TRUE(log.Empty());
}

TEST_F(UiCameraTest, ClickNeedsTheReleaseOverThePressedWidget) {
    // A covers x from -150 to -50 and B from 50 to 150, so they never overlap and their equal
    // depth doesn't matter. The pointer travels 200 pixels between their centres, which is the
    // drag A reports.
    Listening("A", {-100, 0}, {100, 100}, 1);
    Listening("B", {100, 0}, {100, 100}, 1);
    UiInput::PointerDown(0, Px(-100, 0));
    UiInput::PointerMove(0, Px(100, 0));
    UiInput::PointerUp(0, Px(100, 0));
    world.Step();
    // The press stays with A (it gets the drag and the release); hover moves to B.
    EXPECT_EQ(log.Joined(), "A:over#0 A:down#0 A:drag(200,0)#0 A:out#0 B:over#0 A:up#0 B:out#0");
}

TEST_F(UiCameraTest, DragsOfTwoTouchesGoToTheirOwnWidgets) {
    Listening("Stick", {-200, 0}, {300, 300}, 1);
    Listening("Button", {200, 0}, {100, 100}, 1);
    UiInput::PointerDown(3, Px(-200, 0));
    UiInput::PointerDown(5, Px(200, 0));
    world.Step();
    // Drops the "over" and "down" entries of both touches, so that only the drags are compared.
    log.Clear();
    // Each delta is measured from the same touch's last position: (-190, 20) less (-200, 0) gives
    // (10, 20), whatever touch 5 does in between.
    UiInput::PointerMove(3, Px(-190, 20));
    UiInput::PointerMove(5, Px(205, 0));
    UiInput::PointerMove(3, Px(-190, 20));  // no movement, no drag
    world.Step();
    EXPECT_EQ(log.Joined(), "Stick:drag(10,20)#3 Button:drag(5,0)#5");
}

TEST_F(UiCameraTest, TheMouseHoversWithoutPressing) {
    Listening("Button", {0, 0}, {100, 100}, 1);
    UiInput::PointerMove(UiInput::MOUSE_ID, Px(0, 0));
    world.Step();
    // Still inside the button, so there is no second "over", and no drag because nothing is
    // pressed.
    UiInput::PointerMove(UiInput::MOUSE_ID, Px(10, 10));
    world.Step();
    UiInput::PointerMove(UiInput::MOUSE_ID, Px(300, 0));
    world.Step();
    EXPECT_EQ(log.Joined(), "Button:over#-1 Button:out#-1");
}

TEST_F(UiCameraTest, ClippedPartsOfAListTakeNoPointer) {
    Panel& list = MakeWidget<Panel>("List", {0, 0}, {200, 200});
    list.clipping = true;
    // The row covers y from 50 to 250 and the list ends at 100. A tap at y = 200 hits the row's
    // rectangle but not its visible part; y = 80 lies in both.
    Listening("Row", {0, 150}, {200, 200}, 1, &list.Transform());  // half outside the list
    Tap(0, Px(0, 200));
    EXPECT_TRUE(log.Empty());
    Tap(0, Px(0, 80));
    // The five entries of a whole tap: over, down, up, click and out.
    EXPECT_EQ(log.Entries().size(), 5u);
}

TEST_F(UiCameraTest, AnchoredWidgetsAreHitWhereTheyAreLaidOutThisFrame) {
    Widget& corner = Listening("Corner", {0, 0}, {10, 10}, 1);
    // Offsets come in the order left, bottom, right, top, each a share of the target followed by
    // an absolute distance. This pins a square of 100 units into the root's top right corner.
    corner.SetAnchor(rootObject.Transform(), 1.0f, -100, 1.0f, -100, 1.0f, 0, 1.0f, 0);
    SetScreen(1000, 500);  // the corner moves right with the wider screen
    // On this screen 1792 units span 500 pixels, so 100 units are about 28 pixels and the corner
    // begins near (972, 472). There is no step between the resize and the tap, so a hit test
    // against the old layout would miss.
    Tap(0, {995, 495});
    EXPECT_EQ(log.Entries().size(), 5u);
}

TEST_F(UiCameraTest, TheInputLayersPointerAndFingersAreRouted) {
    Listening("Button", {0, 0}, {100, 100}, 1);
    using Type = DeviceEvent::Type;
    Input::Feed(DeviceEvent::Pointer(Type::PointerMove, Px(300, 300)));
    world.Step();
    // No move comes first: the press carries its own position, and "over" is still logged before
    // "down".
    Input::Feed(DeviceEvent::Pointer(Type::PointerDown, Px(0, 0)));
    world.Step();
    Input::Feed(DeviceEvent::Pointer(Type::PointerUp, Px(0, 0)));
    world.Step();
    // Unlike a finger, the mouse remains over the button after the release, so no "out" follows
    // the click.
    EXPECT_EQ(log.Joined(), "Button:over#-1 Button:down#-1 Button:up#-1 Button:click#-1");

    log.Clear();
    Input::Feed(DeviceEvent::Pointer(Type::PointerMove, Px(300, 300)));  // the mouse leaves
    world.Step();
    Input::Feed(DeviceEvent::Touch(Type::TouchDown, 4, Px(10, 10)));
    world.Step();
    Input::Feed(DeviceEvent::Touch(Type::TouchMove, 4, Px(20, 10)));
    world.Step();
    Input::Feed(DeviceEvent::Touch(Type::TouchCancel, 4, Px(20, 10)));
    world.Step();
    // A cancelled touch releases without a click.
    EXPECT_EQ(
        log.Joined(),
        "Button:out#-1 Button:over#4 Button:down#4 Button:drag(10,0)#4 Button:up#4 Button:out#4");
}

}  // namespace
