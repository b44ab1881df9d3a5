/*
 * Links the test view's button to its handler, and registers the view together with a description
 * that exposes btnAction under its field name.
 */
#include "TestScreens.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/TypeBuilder.h"

namespace ScreenTest {

void TestView::Describe(Platform::TypeBuilder<TestView>& aType) {
    aType.Name("TestView").Inherit<Tovrik::UIView>().Field("btnAction", &TestView::btnAction);
}

void TestView::SubscribeHandlers() {
    if (btnAction) {
        btnAction->EventClick.Subscribe<&TestView::ActionHandler>(*this);
    }
}

void TestView::UnsubscribeHandlers() {
    // The same guard as on subscribing, for a view without a button.
    if (btnAction) {
        btnAction->EventClick.Unsubscribe<&TestView::ActionHandler>(*this);
    }
}

void RegisterTestScreens() {
    Platform::ComponentRegistry::Instance().AddComponent<TestView>();
}

}  // namespace ScreenTest
