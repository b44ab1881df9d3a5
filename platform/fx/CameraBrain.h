#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/fx/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// On the main camera: after every frame's updates it places the camera on the live
/// virtual camera with the highest priority (among equals, the one that became live
/// last). A change of camera blends from the view of the moment to the new camera's
/// placement over `blendTime` seconds (scaled time, eased in and out); the first camera
/// is taken at once.
class CameraBrain : public Component {
public:
    float blendTime = 0.5f;

    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    [[nodiscard]] bool IsBlending() const { return _blendElapsed < _blendDuration; }

    void LateUpdate() override;
    static void Describe(TypeBuilder<CameraBrain>& aType);

private:
    [[nodiscard]] static VirtualCamera* Choose();

    Ref<VirtualCamera> _active;
    glm::vec3 _blendFromPosition{0.0f};
    glm::quat _blendFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    bool _hasShown = false;
};

}  // namespace Platform
