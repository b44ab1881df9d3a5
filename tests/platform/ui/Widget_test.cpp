/*
 * Checks widget layout and the draw data made from it: the root's virtual size, anchors, inherited
 * alpha, draw order, clipping and sprite slices. Layout tests compare rectangles in root units,
 * whose origin is the middle of the screen. Anchors take effect when set, but a later change of
 * screen or target needs a world step before the rectangle is read. Drawing tests build a draw
 * list directly and count its quads and commands, with no step between a change and the next
 * build.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiTree.h"

using namespace Platform;

namespace {

// Edges are compared with a small tolerance because they pass through float scaling. Expected
// values are given as left, bottom, right, top.
void ExpectRect(const UiRect& aActual, const UiRect& aExpected) {
    EXPECT_NEAR(aActual.left, aExpected.left, 0.01f);
    EXPECT_NEAR(aActual.bottom, aExpected.bottom, 0.01f);
    EXPECT_NEAR(aActual.right, aExpected.right, 0.01f);
    EXPECT_NEAR(aActual.top, aExpected.top, 0.01f);
}

TEST_F(UiTest, VirtualSizeFollowsTheScreenAspect) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 size;
    };
    // The height stays 1792 and the width follows the aspect: 1000 × 500 gives 1792 / 500 × 1000 =
    // 3584.
    const Case cases[] = {
        {{828, 1792}, {828, 1792}}, {{1080, 2340}, {828, 1792}},  // ceil(1792 / 2340 × 1080) = 828
        {{414, 896}, {828, 1792}},  {{1792, 1792}, {1792, 1792}}, {{1000, 500}, {3584, 1792}},
    };
    for (const Case& c : cases) {
        SetScreen(c.screen.x, c.screen.y);
        EXPECT_EQ(root.VirtualSize(), c.size) << c.screen.x << "x" << c.screen.y;
    }
    SetScreen(0, 100);  // a minimised window keeps the last size
    // The last case of the loop was 1000 × 500, and that is what must remain.
    EXPECT_EQ(UiInput::ScreenSize(), glm::ivec2(1000, 500));
}

TEST_F(UiTest, AnchorsFollowTheScreenAfterAResize) {
    Widget& view = MakeWidget("View", {0, 0}, {10, 10});
    // The short form gives only absolute distances from the target's own edges: left is -414 - 10
    // = -424 and top is 896 + 10 = 906.
    view.SetAnchor(rootObject.Transform(), -10, -10, 10, 10);
    ExpectRect(view.RectInRoot(), {-424, -906, 424, 906});

    SetScreen(1000, 500);  // landscape: 3584 units wide
    // The new width reaches the anchored widget in this step: 3584 / 2 + 10 = 1802 on either side.
    world.Step();
    ExpectRect(view.RectInRoot(), {-1802, -906, 1802, 906});
    EXPECT_NEAR(view.Width(), 3604.0f, 0.01f);
    // The rectangle grew equally on both sides, so only the size changes and the position stays at
    // the centre.
    EXPECT_EQ(view.Transform().LocalPosition(), glm::vec3(0));
}

TEST_F(UiTest, AnchorsFollowAMovedTargetWithRelativeAndAbsoluteOffsets) {
    Widget& bar = MakeWidget("Bar", {0, 0}, {400, 100});
    Widget& badge = MakeWidget("Badge", {0, 0}, {50, 50});
    // The pivot is the top left corner, so the widget's position is that corner and not its
    // middle; that is why (10, 50) is expected below.
    badge.Pivot({0, 1});
    // Left edge at the bar's middle plus 10, right edge 60 further; top at the bar's top.
    badge.SetAnchor(bar.Transform(), 0.5f, 10, 1.0f, -50, 0.5f, 70, 1.0f, 0);
    // The bar covers -200 to 200 by -50 to 50. Left is 0 + 10, right 0 + 70, bottom 50 - 50 = 0,
    // and top is 50.
    ExpectRect(badge.RectInRoot(), {10, 0, 70, 50});
    EXPECT_EQ(badge.Transform().LocalPosition(), glm::vec3(10, 50, 0));

    // The bar now covers x from 0 to 200 and y from -250 to -150. Its middle is at 100, so the
    // badge runs from 110 to 170, and its top is at -150.
    bar.Transform().LocalPosition({100, -200, 0});
    bar.Width(200);
    world.Step();
    ExpectRect(badge.RectInRoot(), {110, -200, 170, -150});
}

TEST_F(UiTest, AnchoredChildOfAScaledParentKeepsItsRectangleInRootUnits) {
    Widget& parent = MakeWidget("Parent", {100, 0}, {100, 100});
    parent.Transform().LocalScale({2, 2, 1});
    Widget& child = MakeWidget("Child", {0, 0}, {10, 10}, &parent.Transform());
    // Relative 0 on all four sides means the root's bottom left corner, (-414, -896); the offsets
    // of 100 and 50 make the size.
    child.SetAnchor(rootObject.Transform(), 0.0f, 0, 0.0f, 0, 0.0f, 100, 0.0f, 50);
    ExpectRect(child.RectInRoot(), {-414, -896, -314, -846});
    EXPECT_NEAR(child.Width(), 50.0f, 1e-3f);  // 100 root units under a scale of 2
}

TEST_F(UiTest, AlphaMultipliesDownTheHierarchy) {
    Widget& outer = MakeWidget("Outer", {0, 0}, {100, 100});
    Sprite& inner = MakeWidget<Sprite>("Inner", {0, 0}, {50, 50}, &outer.Transform(), "white");
    outer.Alpha(0.5f);
    inner.Alpha(0.5f);
    inner.Color({1, 0, 0, 0.8f});
    // Only the two widget alphas count here, 0.5 × 0.5. The colour's own 0.8 joins in the
    // vertices: 0.25 × 0.8 = 0.2, with red left at full strength.
    EXPECT_FLOAT_EQ(inner.FinalAlpha(), 0.25f);

    UiDrawList list;
    root.BuildDrawList(list);
    // The outer plain widget passes on its alpha but draws no quad.
    ASSERT_EQ(list.QuadCount(), 1u);
    for (const UiVertex& vertex : list.Vertices()) {
        EXPECT_FLOAT_EQ(vertex.color.a, 0.2f);
        EXPECT_EQ(glm::vec3(vertex.color), glm::vec3(1, 0, 0));
    }

    outer.Alpha(7.0f);  // clamped
    EXPECT_FLOAT_EQ(outer.Alpha(), 1.0f);
    outer.Alpha(0.0f);  // invisible quads are not drawn
    // Building into a used list replaces its content; otherwise the earlier quad would still be
    // counted.
    root.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

TEST_F(UiTest, DrawOrderGoesByPanelThenDepthAndSkipsInactiveObjects) {
    Panel& front = MakeWidget<Panel>("Front", {0, 0}, {800, 800});
    front.Depth(5);
    Panel& back = MakeWidget<Panel>("Back", {0, 0}, {800, 800});
    Sprite& a = MakeWidget<Sprite>("A", {0, 0}, {10, 10}, &front.Transform(), "white");
    Sprite& b = MakeWidget<Sprite>("B", {0, 0}, {10, 10}, &front.Transform(), "white");
    Sprite& c = MakeWidget<Sprite>("C", {0, 0}, {10, 10}, &back.Transform(), "white");
    Sprite& hidden = MakeWidget<Sprite>("Hidden", {0, 0}, {10, 10}, &back.Transform(), "white");
    a.Depth(3);
    b.Depth(1);
    // Far above the depths of A and B, yet C is still drawn before them, because the depth of its
    // panel is compared first.
    c.Depth(100);
    hidden.Object().SetActive(false);

    std::vector<std::string> names;
    for (const UiTree::Visit& visit : UiTree::Collect(root)) {
        names.push_back(visit.widget->Object().Name());
    }
    // A panel is visited before its own widgets, and the inactive object doesn't appear at all.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "C", "Front", "B", "A"}));
    // Moves B above A, whose depth is 3; the next collection shows it without a step.
    b.Depth(4);
    names.clear();
    for (const UiTree::Visit& visit : UiTree::Collect(root)) {
        names.push_back(visit.widget->Object().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "C", "Front", "A", "B"}));
}

TEST_F(UiTest, ClippingPanelsDropQuadsOutsideAndTagTheRest) {
    Panel& panel = MakeWidget<Panel>("List", {0, 0}, {200, 200});
    panel.clipping = true;
    MakeWidget<Sprite>("Inside", {50, 50}, {20, 20}, &panel.Transform(), "white");
    // Covers x from 390 to 410, beyond the panel's edge at 100, so it is dropped. "Free" below has
    // the same place but no panel, and stays.
    MakeWidget<Sprite>("Outside", {400, 0}, {20, 20}, &panel.Transform(), "white");
    MakeWidget<Sprite>("Free", {400, 0}, {20, 20}, nullptr, "white");

    UiDrawList list;
    root.BuildDrawList(list);
    ASSERT_EQ(list.QuadCount(), 2u);
    // The two quads can't share a command, because one is clipped and the other isn't.
    ASSERT_EQ(list.Commands().size(), 2u);
    // Widgets outside every panel come first.
    EXPECT_FALSE(list.Commands()[0].clip.enabled);
    EXPECT_TRUE(list.Commands()[1].clip.enabled);
    ExpectRect(list.Commands()[1].clip.rect, {-100, -100, 100, 100});
    // One quad takes six indices, so the second command starts right after the first quad's.
    EXPECT_EQ(list.Commands()[1].firstIndex, 6u);
}

TEST_F(UiTest, SlicedSpritesKeepTheirBorders) {
    Sprite& panel =
        MakeWidget<Sprite>("Panel", {0, 0}, {400, 200}, nullptr, "panel", Sprite::Type::Sliced);
    const SpriteInfo* info = panel.Info();
    ASSERT_NE(info, nullptr);
    const float border = info->border.x;
    ASSERT_GT(border, 0.0f);

    UiDrawList list;
    root.BuildDrawList(list);
    // Three columns by three rows: four corners, four edges and the middle.
    ASSERT_EQ(list.QuadCount(), 9u);
    // The first slice is the bottom-left corner, at the border's size.
    EXPECT_FLOAT_EQ(list.Vertices()[1].position.x - list.Vertices()[0].position.x, border);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, -200.0f);

    panel.Width(20);  // smaller than two borders: the corners shrink, nothing overlaps
    root.BuildDrawList(list);
    // Starts below every possible position, so the first vertex always replaces it.
    float right = -INFINITY;
    for (const UiVertex& vertex : list.Vertices()) {
        right = std::max(right, vertex.position.x);
    }
    // Half of the width of 20: the shrunken corners must not reach past the widget's edge.
    EXPECT_FLOAT_EQ(right, 10.0f);

    // The type is a plain field that is read at the next build, which now makes one quad for the
    // whole widget.
    panel.type = Sprite::Type::Simple;
    root.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 1u);
}

TEST_F(UiTest, UnknownSpritesDrawNothing) {
    Sprite& sprite = MakeWidget<Sprite>("Missing", {0, 0}, {10, 10});
    sprite.SpriteName("no_such_sprite");
    UiDrawList list;
    root.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 0u);
    // An unknown name gives null here, so check `Info` before using it, as the sliced sprite test
    // does.
    EXPECT_EQ(sprite.Info(), nullptr);
}

}  // namespace
