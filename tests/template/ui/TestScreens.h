#pragma once

#include <functional>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/UIView.h"
#include "template/ui/ViewController.h"

namespace ScreenTest {

/// A view with one button whose click it re-raises, counting its layouts.
class TestView : public Tovrik::UIView {
public:
    Korvel::Event<> EventAction;
    Platform::Ref<Tovrik::UIButtonTrigger> btnAction;
    int layouts = 0;
    glm::vec2 lastSize{0.0f};

    void Show() {
        AddHandlers();
        Active(true);
    }
    void Hide() {
        RemoveHandlers();
        Active(false);
    }
    void UpdateVisual(glm::vec2 aScreenSize, float /*aScale*/) override {
        ++layouts;
        lastSize = aScreenSize;
    }

    static void Describe(Platform::TypeBuilder<TestView>& aType);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void ActionHandler() { EventAction.Raise(); }
};

/// A controller of "Test/TestView" that counts its handler's calls.
class TestController : public Tovrik::ViewController<TestController, TestView> {
public:
    static constexpr Tovrik::ViewPlacement VIEW{"Test/TestView"};

    int actions = 0;
    int created = 0;
    /// Told when the view is about to go (the controller itself goes right after).
    std::function<void()> onRemoving;

    void Show() override {
        AddHandlers();
        View()->Show();
    }
    void Hide() override {
        RemoveHandlers();
        View()->Hide();
    }

protected:
    void ViewCreated() override { ++created; }
    void ViewRemoving() override {
        if (onRemoving) {
            onRemoving();
        }
    }
    void SubscribeHandlers() override {
        View()->EventAction.Subscribe<&TestController::ActionHandler>(*this);
    }
    void UnsubscribeHandlers() override {
        View()->EventAction.Unsubscribe<&TestController::ActionHandler>(*this);
    }

private:
    void ActionHandler() { ++actions; }
};

/// A second controller kind, placed without anchoring and left shown.
class OverlayController : public Tovrik::ViewController<OverlayController, TestView> {
public:
    static constexpr Tovrik::ViewPlacement VIEW{"Test/TestView", false, false};
    void Show() override {}
    void Hide() override {}
};

/// Registers `TestView` for the test templates.
void RegisterTestScreens();

}  // namespace ScreenTest
