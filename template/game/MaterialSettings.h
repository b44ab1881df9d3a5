#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// One colour palette of the levels (a settings asset). The palette set-up applies each
/// material to the objects of its kind; an empty material leaves those as authored.
class MaterialSettings : public Platform::SettingsAsset {
public:
    /// When false, reflection probes and jump-capsule lights are switched off.
    bool isUseReflectionProbe = true;
    /// Particle colour of the fluid renderer and start colour of the ball's particles.
    glm::vec4 fluidColor{1.0f};
    /// Sprite of the crystal icon on the in-game and debriefing screens.
    std::string gemSpriteName;

    static void Describe(Platform::TypeBuilder<MaterialSettings>& aType);
};
