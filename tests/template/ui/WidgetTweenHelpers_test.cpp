/*
 * Tests the tween shortcuts for widgets, sprites, labels and buttons, then a child-activation
 * helper and the array helpers. Tween tests create bare components under the UI root, start a
 * tween, and step the world clock to read values at known moments. Forms with a start value write
 * it immediately, while forms without one begin from whatever the target holds. The array tests
 * need no screen and work on plain vectors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ScreenFixture.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/ArrayEx.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"
#include "support/TestWorld.h"

using namespace Tovrik;

namespace {

class TweenHelpersTest : public ScreenTest::ScreenFixture {
protected:
    template <class W>
    W& Make(const char* aName) {
        return world.Create(aName, &root.Transform()).AddComponent<W>();
    }
};

TEST_F(TweenHelpersTest, FromFormsWriteTheStartAtOnceAndReachTheEnd) {
    auto& widget = Make<Platform::Widget>("Widget");
    auto& sprite = Make<Platform::Sprite>("Sprite");
    auto& label = Make<Platform::Label>("Label");
    auto& buttonObject = world.Create("Button", &root.Transform());
    buttonObject.AddComponent<Platform::Widget>();
    auto& button = buttonObject.AddComponent<UIButtonTrigger>();
    for (Platform::Widget* w : {&widget, static_cast<Platform::Widget*>(&sprite),
                                static_cast<Platform::Widget*>(&label), button.Widget()}) {
        // A value unlike both 0 and 1, so the alpha checks below can't pass on leftovers.
        w->Alpha(0.7f);
    }
    const Platform::Tween tweens[] = {
        UIWidgetExtension::DoAlpha(widget, 0.0f, 1.0f, 0.25f),
        UISpriteExtension::DoAlpha(sprite, 0.0f, 1.0f, 0.25f),
        UILabelExtension::DoAlpha(label, 0.0f, 1.0f, 0.25f),
        UIButtonTriggerExtension::DoAlpha(button, 0.0f, 1.0f, 0.25f),
        UIWidgetExtension::DoPosition(widget, {0, 60, 0}, {0, 0, 0}, 0.25f),
        UISpriteExtension::DoScale(sprite, glm::vec3(0.5f), glm::vec3(1.0f), 0.25f),
    };
    // The same frame: the start values, before any update.
    EXPECT_EQ(widget.Alpha(), 0.0f);
    EXPECT_EQ(sprite.Alpha(), 0.0f);
    EXPECT_EQ(label.Alpha(), 0.0f);
    EXPECT_EQ(button.Alpha(), 0.0f);
    EXPECT_EQ(widget.Transform().LocalPosition(), glm::vec3(0, 60, 0));
    EXPECT_EQ(sprite.Transform().LocalScale(), glm::vec3(0.5f));
    for (const Platform::Tween& tween : tweens) {
        EXPECT_EQ(tween.GetEase(), Platform::DEFAULT_EASE);  // handed back unconfigured
        EXPECT_EQ(tween.Delay(), 0.0f);
    }
    world.StepSeconds(0.25f);
    // One frame past the duration, so a small rounding shortfall in the summed frame times can't
    // leave a tween just short of its end.
    world.Step();
    EXPECT_EQ(widget.Alpha(), 1.0f);
    EXPECT_EQ(button.Alpha(), 1.0f);
    EXPECT_EQ(widget.Transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(sprite.Transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenHelpersTest, ToFormsStartFromTheCurrentValue) {
    auto& label = Make<Platform::Label>("Label");
    label.Alpha(0.4f);
    label.Transform().LocalPosition({10, 0, 0});
    UILabelExtension::DoAlpha(label, 0.0f, 0.5f).SetEase(Platform::Ease::Linear);
    UILabelExtension::DoPosition(label, {20, 0, 0}, 0.5f).SetEase(Platform::Ease::Linear);
    EXPECT_EQ(label.Alpha(), 0.4f);  // nothing written before the tween moves
    world.StepSeconds(0.25f);
    // Linear easing makes the midpoint plain: 0.4 falls to 0.2 and 10 rises to 15. Both tolerances
    // equal 0.025 s of movement, at 0.8 and 20 units per second.
    EXPECT_NEAR(label.Alpha(), 0.2f, 0.02f);
    EXPECT_NEAR(label.Transform().LocalPosition().x, 15.0f, 0.5f);
}

TEST_F(TweenHelpersTest, AKilledTweenNeitherCompletesNorCallsBack) {
    auto& widget = Make<Platform::Widget>("Widget");
    bool called = false;
    Platform::Tween tween =
        UIWidgetExtension::DoAlpha(widget, 1.0f, 0.0f, 0.5f).OnComplete([&] { called = true; });
    world.StepSeconds(0.1f);
    // Read after 0.1 s of 0.5 s, this is the value the kill must freeze; a kill that jumped to the
    // end would give 0.
    const float halfway = widget.Alpha();
    tween.Kill();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(widget.Alpha(), halfway);
    EXPECT_GT(halfway, 0.0f);
}

TEST_F(TweenHelpersTest, ActivateAllWakesOnlyDirectChildren) {
    Platform::SceneObject& parent = world.Create("Parent", &root.Transform());
    Platform::SceneObject& asleep = world.Create("Asleep", &parent.Transform());
    Platform::SceneObject& awake = world.Create("Awake", &parent.Transform());
    Platform::SceneObject& grandchild = world.Create("Grandchild", &awake.Transform());
    asleep.SetActive(false);
    grandchild.SetActive(false);
    // The parent sleeps too, which shows that the helper wakes neither the given object nor its
    // grandchildren.
    parent.SetActive(false);
    Korvel::Extensions::TransformExtension::ActivateAll(parent.Transform());
    EXPECT_FALSE(parent.ActiveSelf());
    EXPECT_TRUE(asleep.ActiveSelf());
    EXPECT_TRUE(awake.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveSelf());
}

TEST(ArrayExTest, MutatorsReplaceTheArrayWithOneOfTheNewLength) {
    const TestSupport::TestWorld world;  // the random picks draw from the runtime's source
    std::vector<int> values{1, 2, 3};
    // Spare capacity for 16 gives the check below its meaning: an append in place would keep it,
    // while a replaced array has room for exactly 4.
    values.reserve(16);
    ArrayEx::Add(values, 4);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(values.capacity(), 4u);  // a new array of exactly the new length
    ArrayEx::RemoveAt(values, 1);
    EXPECT_EQ(values, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(values.capacity(), 3u);
    EXPECT_EQ(ArrayEx::PopFirst(values), 1);
    EXPECT_EQ(ArrayEx::PopLast(values), 4);
    EXPECT_EQ(values, (std::vector<int>{3}));
    EXPECT_EQ(ArrayEx::PopRandom(values), 3);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(ArrayEx::PopRandom(values), std::nullopt);
    EXPECT_EQ(ArrayEx::First(values), std::nullopt);
    EXPECT_EQ(ArrayEx::GetRandom(values), std::nullopt);
}

TEST(ArrayExTest, OutOfRangeIndicesChangeNothing) {
    std::vector<int> values{1, 2, 3};
    EXPECT_EQ(ArrayEx::Pop(values, 5), std::nullopt);
    EXPECT_EQ(ArrayEx::Pop(values, -1), std::nullopt);
    // Index 3 is the first one past the end of three elements.
    ArrayEx::RemoveAt(values, 3);
    struct Swap {
        int a, b;
    };
    // The pairs cover equal indices, a negative one, one equal to the length and one far beyond
    // it; each leaves the array as it was.
    for (const Swap& swap : {Swap{0, 0}, Swap{-1, 2}, Swap{0, 3}, Swap{7, 1}}) {
        ArrayEx::Swap(values, swap.a, swap.b);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    ArrayEx::Swap(values, 0, 2);
    EXPECT_EQ(values, (std::vector<int>{3, 2, 1}));
    // After the swap the array is 3, 2, 1, so index 1 holds 2, and 3 and 1 remain.
    EXPECT_EQ(ArrayEx::Pop(values, 1), 2);
    EXPECT_TRUE(ArrayEx::Contains(values, 3));
    EXPECT_FALSE(ArrayEx::Contains(values, 2));
}

}  // namespace
