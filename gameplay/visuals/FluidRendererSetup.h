#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// On the main camera: at creation, the camera's fluid renderer (if it has one) draws
/// the first fluid particle renderer of the loaded scenes.
class FluidRendererSetup final : public Platform::Component {
public:
    void Awake() override;

    static void Describe(Platform::TypeBuilder<FluidRendererSetup>& aType);
};
