#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "support/TestWorld.h"

/// A UI root on a design-sized screen (828 × 1792 pixels, one unit per pixel), and
/// widgets made below it.
class UiTest : public TestSupport::WorldTest {
protected:
    UiTest()
        : rootObject(world.Create("UIRoot")), root(rootObject.AddComponent<Platform::UiRoot>()) {
        SetScreen(828, 1792);
    }

    /// The screen as the input layer reports it, from now on.
    static void SetScreen(int aWidth, int aHeight) {
        Platform::Input::Feed(Platform::DeviceEvent::Screen(aWidth, aHeight));
        Platform::Input::BeginFrame();
    }

    template <class W = Platform::Widget, class... Args>
    W& MakeWidget(std::string aName, glm::vec2 aCenter, glm::vec2 aSize,
                  Platform::Transform* aParent = nullptr, Args&&... aArgs) {
        Platform::SceneObject& object =
            world.Create(std::move(aName), aParent != nullptr ? aParent : &rootObject.Transform());
        object.Transform().LocalPosition({aCenter, 0.0f});
        W& widget = object.AddComponent<W>(std::forward<Args>(aArgs)...);
        widget.Width(aSize.x);
        widget.Height(aSize.y);
        return widget;
    }

    Platform::SceneObject& rootObject;
    Platform::UiRoot& root;
};
