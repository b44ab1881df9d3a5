/*
 * Checks what the factory returns, logs and leaves in the scene when it copies a template and
 * looks for a component in the copy. Success gives the component itself, wherever it sits in the
 * copy, and keeps the log empty. Both failures, a missing template and a copy without the wanted
 * component, give null and a log entry, and leave no object behind.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "TestScreens.h"
#include "platform/scene/World.h"
#include "template/ui/ObjectFactory.h"

using namespace Tovrik;

namespace {

class ObjectFactoryTest : public ScreenTest::ScreenFixture {
protected:
    ObjectFactoryTest() : ScreenFixture(KORVEL_TEST_CONTENT) { ScreenTest::RegisterTestScreens(); }
};

TEST_F(ObjectFactoryTest, MissingTemplateIsAssertedAndGivesNull) {
    // A stray object could end up at the top of the scene or under the requested parent, so both
    // counts are compared.
    const std::size_t rootsBefore = Platform::World::Roots().size();
    EXPECT_EQ(ObjectFactory::Create<ScreenTest::TestView>("UI/NoSuchView/NoSuchView",
                                                          &root.Transform()),
              nullptr);
    ASSERT_FALSE(log.Empty());
    EXPECT_NE(log.Joined().find("Can't create `UI/NoSuchView/NoSuchView` prefab."),
              std::string::npos)
        << log.Joined();
    EXPECT_EQ(Platform::World::Roots().size(), rootsBefore);
    EXPECT_EQ(root.Transform().ChildCount(), 0);
}

TEST_F(ObjectFactoryTest, FindsTheKindOnTheRootOrAmongItsChildren) {
    ScreenTest::TestView* onRoot =
        ObjectFactory::Create<ScreenTest::TestView>("Test/TestView", &root.Transform());
    ASSERT_NE(onRoot, nullptr);
    EXPECT_EQ(onRoot->Object().Name(), "TestView");
    EXPECT_EQ(onRoot->Transform().Parent(), &root.Transform());

    // The result is the component on the inner object, so its direct parent is the template's
    // Holder and not the transform passed in.
    ScreenTest::TestView* nested =
        ObjectFactory::Create<ScreenTest::TestView>("Test/Nested", &root.Transform());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Object().Name(), "Inner");  // an inactive child counts too
    EXPECT_EQ(nested->Transform().Parent()->Object().Name(), "Holder");
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

TEST_F(ObjectFactoryTest, KeepsTheTemplatesLocalPlacementUnderTheParent) {
    Platform::SceneObject& parent = world.Create("Parent", &root.Transform());
    // The parent is moved off the origin so that a local position of zero differs from a world
    // position of zero.
    parent.Transform().LocalPosition({100, 200, 0});
    ScreenTest::TestView* view =
        ObjectFactory::Create<ScreenTest::TestView>("Test/TestView", &parent.Transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Transform().LocalPosition(), glm::vec3(0));
}

TEST_F(ObjectFactoryTest, ACopyWithoutTheKindIsReportedAndNotLeftBehind) {
    EXPECT_EQ(ObjectFactory::Create<ResizeScreenHandler>("Test/Nested", &root.Transform()),
              nullptr);
    EXPECT_FALSE(log.Empty());
    // The copy was made before the search failed, and its destruction takes effect at the end of
    // the frame, so the children are counted only after a step.
    world.Step();
    EXPECT_EQ(root.Transform().ChildCount(), 0);
}

}  // namespace
