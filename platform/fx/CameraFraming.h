#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// On an object that virtual cameras follow: how a framed camera (`VirtualCamera::framed`)
/// shows it. The camera keeps its follow offset turned `raise` degrees further above the
/// object (same distance, so a tube's front wall hides less of what rolls inside), and
/// turns so that the object sits `height` up the picture (share of the height from the
/// bottom) and, while it travels across the picture, up to `lead` of the width behind the
/// middle: the view looks ahead along its travel, the full lead from `fullSpeed` units per
/// second on. The travel is the body's velocity smoothed over `turnTime` seconds (scaled
/// time), so the view swings gently where the track bends and settles when the object
/// stops. Without a rigid body the object counts as still.
class CameraFraming : public Component {
public:
    float height = 0.3f;
    float lead = 0.15f;
    float fullSpeed = 6.0f;
    float turnTime = 0.4f;
    float raise = 16.0f;

    /// The smoothed velocity the lead follows.
    [[nodiscard]] const glm::vec3& Travel() const { return _travel; }
    /// `aOffset` (from the object to the camera) turned `raise` degrees upwards about the
    /// level axis across it, at most 85 degrees above or below level; unchanged when it
    /// points straight up or down.
    [[nodiscard]] glm::vec3 RaisedOffset(const glm::vec3& aOffset) const;
    /// The rotation of a camera at `aEye` that frames the object as described, for a
    /// vertical field of view of `aFieldOfView` degrees and a picture `aAspect` wide per
    /// unit of height.
    [[nodiscard]] glm::quat Frame(const glm::vec3& aEye, float aFieldOfView,
                                  float aAspect) const;

    void Update() override;
    static void Describe(TypeBuilder<CameraFraming>& aType);

private:
    glm::vec3 _travel{0.0f};
};

}  // namespace Platform
