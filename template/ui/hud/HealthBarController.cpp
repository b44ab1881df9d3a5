/*
 * Passes health-bar calls on to the view, which keeps the bars and gives out their indices. The
 * world variants first convert the position to overlay space and then take the same path as the
 * plain ones. The view is looked up on every call, and without one the calls do nothing.
 */
#include "template/ui/hud/HealthBarController.h"

#include "platform/render/Camera.h"
#include "template/ui/hud/OverlayCoordinates.h"

namespace Tovrik {

void HealthBarController::ViewCreated() {
    _worldCamera = Platform::Camera::Main();
}

void HealthBarController::Show() {
    if (HealthBarView* view = View()) {
        view->Show();
    }
}

void HealthBarController::Hide() {
    if (HealthBarView* view = View()) {
        view->Hide();
    }
}

int HealthBarController::RequestBar(HealthBarKind aKind) {
    // Without a view the caller gets -1, which it can still pass to the other calls, as they do
    // nothing then either.
    return View() != nullptr ? View()->RequestBar(aKind) : -1;
}

void HealthBarController::ReleaseBar(int aIndex) {
    if (HealthBarView* view = View()) {
        view->ReleaseBar(aIndex);
    }
}

void HealthBarController::SetPosition(int aBarIndex, const glm::vec3& aPosition) {
    if (HealthBarView* view = View()) {
        view->SetPosition(aBarIndex, aPosition);
    }
}

void HealthBarController::SetPositionWorld(int aBarIndex, const glm::vec3& aWorldPosition) {
    // The conversion holds for the camera as it is now, so a bar over a moving character needs a
    // new call each frame.
    SetPosition(aBarIndex, ConvertToUICoordinates(aWorldPosition));
}

void HealthBarController::UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition) {
    if (HealthBarView* view = View()) {
        view->UpdateBar(aBarIndex, aValue, aPosition);
    }
}

void HealthBarController::UpdateBarWorld(int aBarIndex, float aValue,
                                         const glm::vec3& aWorldPosition) {
    UpdateBar(aBarIndex, aValue, ConvertToUICoordinates(aWorldPosition));
}

glm::vec3 HealthBarController::ConvertToUICoordinates(const glm::vec3& aWorldPosition) const {
    // A camera that came after the controller (a level's) still serves.
    const Platform::Camera* camera =
        _worldCamera ? _worldCamera.Get() : Platform::Camera::Main();
    // Qualified so that the free function is called and not this member, which hides it.
    return Tovrik::ConvertToUICoordinates(camera, UiRoot(), aWorldPosition);
}

}  // namespace Tovrik
