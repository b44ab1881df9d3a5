/*
 * Works out where a virtual camera should stand and how it should turn, and keeps the enabled ones
 * in a list shared through the runtime's `FxState`. Enabling appends to that list and disabling
 * removes; `Live` and `Highest` first drop entries whose camera is gone. Each late update writes
 * the desired placement onto the camera's own transform.
 */
#include "platform/fx/VirtualCamera.h"

#include <algorithm>

#include "platform/fx/CameraFraming.h"
#include "platform/fx/FxState.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

std::vector<Ref<VirtualCamera>>& Registry() {
    return Current<FxState>::Get().virtualCameras;
}

}  // namespace

const CameraFraming* VirtualCamera::Framing() const {
    const Platform::Transform* target = follow.Get();
    return framed && target != nullptr ? target->Object().Get<CameraFraming>() : nullptr;
}

glm::vec3 VirtualCamera::DesiredPosition() const {
    if (const Platform::Transform* target = follow.Get()) {
        const CameraFraming* framing = Framing();
        return target->Position() +
               (framing != nullptr ? framing->RaisedOffset(followOffset) : followOffset);
    }
    return Transform().Position();
}

glm::quat VirtualCamera::DesiredRotation() const {
    if (const CameraFraming* framing = Framing()) {
        const Camera* camera = Camera::Main();
        // Without a main camera the framing is worked out for a field of view of 60 and a square
        // picture.
        return framing->Frame(DesiredPosition(), camera != nullptr ? camera->fieldOfView : 60.0f,
                              camera != nullptr ? camera->Aspect() : 1.0f);
    }
    if (const Platform::Transform* target = lookAt.Get()) {
        // Aims from the place the camera is about to take, not from where its transform still
        // stands, so position and rotation agree within the frame.
        const glm::vec3 direction = target->Position() + lookAtOffset - DesiredPosition();
        // The bound is on the squared length: a target within 0.00001 units gives no usable
        // direction, and the object's own rotation stands.
        if (glm::dot(direction, direction) > 1e-10f) {
            return LookRotation(direction);
        }
    }
    return Transform().Rotation();
}

std::vector<VirtualCamera*> VirtualCamera::Live() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<VirtualCamera>& aEntry) { return !aEntry; });
    std::vector<VirtualCamera*> result;
    result.reserve(registry.size());
    for (const auto& entry : registry) {
        result.push_back(entry.Get());
    }
    return result;
}

VirtualCamera* VirtualCamera::Highest() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<VirtualCamera>& aEntry) { return !aEntry; });
    VirtualCamera* best = nullptr;
    for (const auto& entry : registry) {
        VirtualCamera* camera = entry.Get();
        // Taking equals too lets the later entry win: with priorities 10, 20, 20 the third camera
        // is returned. An empty list gives null.
        if (best == nullptr || camera->Priority() >= best->Priority()) {
            best = camera;
        }
    }
    return best;
}

void VirtualCamera::OnEnable() {
    Registry().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    auto& registry = Registry();
    std::erase_if(registry,
                  [this](const Ref<VirtualCamera>& aEntry) { return !aEntry || aEntry == this; });
}

void VirtualCamera::LateUpdate() {
    Transform().SetPositionAndRotation(DesiredPosition(), DesiredRotation());
}

}  // namespace Platform
