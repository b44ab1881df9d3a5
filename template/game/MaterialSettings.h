#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/render/Material.h"
#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// One colour palette of the levels (a settings asset). The palette set-up applies each
/// material to the objects of its kind; an empty material leaves those as authored.
class MaterialSettings : public Platform::SettingsAsset {
public:
    Platform::MaterialPtr tube;
    Platform::MaterialPtr halfTube;
    Platform::MaterialPtr rails;
    Platform::MaterialPtr railGear;
    Platform::MaterialPtr ropeGear;
    Platform::MaterialPtr ropeCenter;
    /// The back wall; its colour is also the camera's background colour.
    Platform::MaterialPtr back;
    Platform::MaterialPtr enemy;
    Platform::MaterialPtr grill;
    Platform::MaterialPtr crystals;
    /// The debriefing screen's crystal particles.
    Platform::MaterialPtr crystalParticles;
    Platform::MaterialPtr glass;
    Platform::MaterialPtr mainBall;
    Platform::MaterialPtr mainBallSkills;
    /// Only a switch: when set, the ball's particle effects take `fluidColor`.
    Platform::MaterialPtr ballParticles;
    Platform::MaterialPtr starterRing;
    Platform::MaterialPtr starterPlate;
    Platform::MaterialPtr capsule;
    /// When false, reflection probes and jump-capsule lights are switched off.
    bool isUseReflectionProbe = true;
    /// Particle colour of the fluid renderer and start colour of the ball's particles.
    glm::vec4 fluidColor{1.0f};
    /// Sprite of the crystal icon on the in-game and debriefing screens.
    std::string gemSpriteName;

    static void Describe(Platform::TypeBuilder<MaterialSettings>& aType);
};
