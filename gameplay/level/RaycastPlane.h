#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A flat collider on the layer "BallPlane" that follows the ball in x and y at depth 0,
/// so the pointer's ray always finds a point in the ball's plane.
class RaycastPlane final : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> mainBall;

    void Update() override;

    static void Describe(Platform::TypeBuilder<RaycastPlane>& aType);
};
