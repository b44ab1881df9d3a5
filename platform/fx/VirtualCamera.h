#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;
class CameraFraming;

/// A camera placement the camera brain can show: it follows a target at an offset
/// and turns towards a look-at target. The brain shows the live virtual camera with the
/// highest priority. A `framed` camera whose follow target carries a `CameraFraming`
/// is placed and turned by that framing instead (its look-at target is then unused).
class VirtualCamera : public Component {
public:
    /// Transform to keep `followOffset` (world axes) from; none: the camera stays where
    /// its own object is.
    Ref<Platform::Transform> follow;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    /// Transform to look at (plus `lookAtOffset`); none: the object's own rotation.
    Ref<Platform::Transform> lookAt;
    glm::vec3 lookAtOffset{0.0f};
    /// Whether the follow target's `CameraFraming` places this camera; false keeps the
    /// authored offsets (a fixed view such as the catapult's).
    bool framed = true;

    [[nodiscard]] int Priority() const { return _priority; }
    void Priority(int aPriority) { _priority = aPriority; }

    /// Where this camera wants to be this frame, and how turned.
    [[nodiscard]] glm::vec3 DesiredPosition() const;
    [[nodiscard]] glm::quat DesiredRotation() const;

    /// Live virtual cameras, in the order they became live.
    [[nodiscard]] static std::vector<VirtualCamera*> Live();
    /// The live camera of the highest priority (the last enabled among equals), without
    /// building the list.
    [[nodiscard]] static VirtualCamera* Highest();

    void OnEnable() override;
    void OnDisable() override;
    /// Keeps its own object on the placement, so it shows where the view is.
    void LateUpdate() override;
    static void Describe(TypeBuilder<VirtualCamera>& aType);

private:
    /// The follow target's framing when this camera is framed by it; else null.
    [[nodiscard]] const CameraFraming* Framing() const;

    int _priority = 10;
};

}  // namespace Platform
