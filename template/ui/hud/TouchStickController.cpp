/*
 * Passes calls on to the touch stick view and raises the view's events again as its own. The view
 * is looked up on each call; without one, setters only return the controller and getters give zero
 * or false, so a setting made then is not remembered. Listeners subscribe here rather than to the
 * view, which lets them outlive it.
 */
#include "template/ui/hud/TouchStickController.h"

namespace Tovrik {

TouchStickController& TouchStickController::SetEnable(bool aEnable) {
    if (TouchStickView* view = View()) {
        view->SetEnable(aEnable);
        if (!aEnable) {
            // Reset drops a held touch without raising EventRelease or running the release
            // callback, and lifting the finger later does nothing.
            view->Reset();
        }
    }
    return *this;
}

TouchStickController& TouchStickController::SetVisible(bool aVisible) {
    if (TouchStickView* view = View()) {
        view->SetVisible(aVisible);
    }
    return *this;
}

TouchStickController& TouchStickController::Reset() {
    if (TouchStickView* view = View()) {
        view->Reset();
    }
    return *this;
}

TouchStickController& TouchStickController::OnTouch(std::function<void()> aCallback) {
    if (TouchStickView* view = View()) {
        view->OnTouch(std::move(aCallback));
    }
    return *this;
}

TouchStickController& TouchStickController::OnRelease(std::function<void()> aCallback) {
    if (TouchStickView* view = View()) {
        view->OnRelease(std::move(aCallback));
    }
    return *this;
}

void TouchStickController::Show() {
    if (TouchStickView* view = View()) {
        view->Show();
    }
}

void TouchStickController::Hide() {
    if (TouchStickView* view = View()) {
        view->Hide();
    }
}

glm::vec2 TouchStickController::Direction() const {
    return View() != nullptr ? View()->Direction() : glm::vec2(0.0f);
}

// Zero can mean no view, a resting stick or a drag straight right; the length of Direction tells
// the last one apart.
float TouchStickController::Angle() const {
    return View() != nullptr ? View()->Angle() : 0.0f;
}

// Fades out after a release while the knob glides back, although Direction is already zero.
float TouchStickController::Force() const {
    return View() != nullptr ? View()->Distance() : 0.0f;
}

bool TouchStickController::IsTouched() const {
    return View() != nullptr && View()->IsTouched();
}

float TouchStickController::StickOffset() const {
    return View() != nullptr ? View()->StickOffset() : 0.0f;
}

TouchStickController& TouchStickController::StickOffset(float aOffset) {
    if (TouchStickView* view = View()) {
        view->StickOffset(aOffset);
    }
    return *this;
}

void TouchStickController::ViewCreated() {
    if (TouchStickView* view = View()) {
        view->EventTouch.Subscribe<&TouchStickController::TouchHandler>(*this);
        view->EventRelease.Subscribe<&TouchStickController::ReleaseHandler>(*this);
    }
}

// Mirrors ViewCreated handler for handler, so that the outgoing view no longer calls this
// controller.
void TouchStickController::ViewRemoving() {
    if (TouchStickView* view = View()) {
        view->EventTouch.Unsubscribe<&TouchStickController::TouchHandler>(*this);
        view->EventRelease.Unsubscribe<&TouchStickController::ReleaseHandler>(*this);
    }
}

}  // namespace Tovrik
