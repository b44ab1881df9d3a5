/*
 * Checks when the resize handler announces a new screen size and how it works out that size in the
 * root's units. Each announcement is recorded by the fixture, and the tests compare the records
 * with the handler's own width and height. Changes are noticed during a frame, so each new screen
 * size is followed by a world step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "platform/scene/World.h"
#include "template/ui/ResizeScreenHandler.h"

using namespace Tovrik;

namespace {

class ResizeTest : public ScreenTest::ScreenFixture {
protected:
    ResizeTest() {
        // Subscribed before any frame runs, so the very first announcement is recorded too.
        resize.EventResized.Subscribe<&ResizeTest::Resized>(*this);
    }
    void Resized(glm::vec2 aSize, float aScale) { raised.push_back({aSize, aScale}); }

    struct Raised {
        glm::vec2 size;
        float scale;
    };
    std::vector<Raised> raised;
};

TEST_F(ResizeTest, RaisesOnTheFirstFrameEvenAtDesignSizeThenOnlyOnChange) {
    EXPECT_EQ(resize.Width(), 828.0f);  // the design size until the first frame
    EXPECT_EQ(resize.Height(), 1792.0f);
    world.Step();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].size, glm::vec2(828, 1792));
    EXPECT_EQ(raised[0].scale, 1.0f);
    world.Step(3);
    EXPECT_EQ(raised.size(), 1u);  // unchanged: nothing

    SetScreen(1536, 2048);
    world.Step();
    ASSERT_EQ(raised.size(), 2u);
    // 1792 / 2048 × 1536 = 1344: the height stays at the root's active height and the width
    // follows the screen's shape.
    EXPECT_EQ(raised[1].size, glm::vec2(1344, 1792));
    world.Step();
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(ResizeTest, SizeAndScaleFollowTheRootsActiveHeight) {
    struct Case {
        int screenWidth, screenHeight, activeHeight, minimumWidth;
        glm::vec2 size;
        float scale;
    };
    // The width is the active height over the screen's height times its width, rounded up: 1792 /
    // 720 × 1280 = 3185.8 gives 3186. If that falls below the minimum width, the width is held and
    // the height is derived instead: 828 / 1080 × 2520 = 1932. The scale is the resulting width
    // over 828.
    const Case cases[] = {
        {1080, 2340, 1792, 0, {828, 1792}, 1.0f},        // ceil(1792 / 2340 × 1080) = 828
        {414, 896, 1792, 0, {828, 1792}, 1.0f},          // half the design size
        {1080, 1920, 1792, 0, {1008, 1792}, 1008.0f / 828},  // 9:16
        {1280, 720, 1792, 0, {3186, 1792}, 3186.0f / 828},   // a desktop window
        {1080, 2520, 1792, 0, {768, 1792}, 768.0f / 828},    // 9:21, narrower than designed
        // A root that keeps the design width: the height grows instead.
        {1080, 2520, 1792, 828, {828, 1932}, 1.0f},
        {1080, 1920, 1792, 828, {1008, 1792}, 1008.0f / 828},
    };
    for (const Case& c : cases) {
        root.ActiveHeight(c.activeHeight);
        root.minimumWidth = c.minimumWidth;
        SetScreen(c.screenWidth, c.screenHeight);
        world.Step();
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back().size, c.size) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_FLOAT_EQ(raised.back().scale, c.scale) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(glm::vec2(resize.Width(), resize.Height()), c.size);
        EXPECT_EQ(root.VirtualSize(), c.size);
        SetScreen(1, 1);  // so the next case is a change
        world.Step();
    }
}

TEST_F(ResizeTest, AMissingRootIsAssertedOnce) {
    world.Create("Lonely").AddComponent<ResizeScreenHandler>();  // the root is there
    EXPECT_TRUE(log.Empty()) << log.Joined();
    // Destroyed at once and not at the end of the frame, so the next handler already finds no root
    // when it is added.
    Platform::World::DestroyImmediate(root.Object());
    auto& orphan = world.Create("Orphan").AddComponent<ResizeScreenHandler>();
    // The message is there before any step, so the search for the root happens as the component is
    // added.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].find("Can't find UIRoot on the scene!"), std::string::npos);
    world.Step();  // no root: no event, no crash
    EXPECT_EQ(orphan.Width(), 828.0f);
}

}  // namespace
