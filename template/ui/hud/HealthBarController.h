#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/hud/HealthBarView.h"

namespace Platform {
class Camera;
}

namespace Tovrik {

/// The health-bar overlay's controller: characters request a bar by kind, move it to
/// the overlay point of a world position every frame, feed it values and release it.
/// Handles are indices into the view's pool; invalid ones are ignored.
class HealthBarController final : public ViewController<HealthBarController, HealthBarView> {
public:
    static constexpr ViewPlacement VIEW{"UI/HealthBarView/HealthBarView"};

    void Show() override;
    void Hide() override;

    /// -1 when the view cannot make a bar.
    [[nodiscard]] int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void SetPosition(int aBarIndex, const glm::vec3& aPosition);
    void SetPositionWorld(int aBarIndex, const glm::vec3& aWorldPosition);
    void UpdateBar(int aBarIndex, float aValue, const glm::vec3& aPosition);
    void UpdateBarWorld(int aBarIndex, float aValue, const glm::vec3& aWorldPosition);
    [[nodiscard]] glm::vec3 ConvertToUICoordinates(const glm::vec3& aWorldPosition) const;

protected:
    void ViewCreated() override;

private:
    Platform::Ref<Platform::Camera> _worldCamera;
};

}  // namespace Tovrik
