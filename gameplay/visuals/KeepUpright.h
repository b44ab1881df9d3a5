#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Holds its object upright in the world (identity rotation) after every frame's updates,
/// so the ball's face keeps looking at the camera while the ball rolls.
class KeepUpright final : public Platform::Component {
public:
    void LateUpdate() override;

    static void Describe(Platform::TypeBuilder<KeepUpright>& aType);
};
