#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class DestructableObstacle;
class MainSettings;
class MaterialSettings;
namespace Platform {
class FluidRenderer;
class InputMeshGenerator;
class MeshRenderer;
class ParticleSystem;
class RailGenerator;
class SkinnedMeshRenderer;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// On a level's "Stage": gives the level the colours of one palette before it is played.
/// `StartSetup` collects the pieces below it by kind and, for each palette material that
/// is set, gives it to the pieces of its kind (glass and crystals are also prepared to
/// break then, and only then); the ball's own mesh ends with `mainBall`, the rest of its
/// hierarchy with `mainBallSkills`; the fluid and, when the palette asks, the ball's
/// particles take `fluidColor`; the camera's background takes the colour of `back`
/// (a palette without `back` leaves the authored background). A palette without
/// reflection probes switches every probe and each jump capsule's light off. From its
/// start on, the main camera draws the level standing in its sky, which replaces the
/// drawing of the back wall.
class MaterialsSetup final : public Platform::Component {
public:
    [[nodiscard]] ::MaterialSettings* MaterialSettings() const { return _materialSettings; }
    /// The palette to apply; the lobby sets it before `StartSetup`.
    void MaterialSettings(::MaterialSettings* aSettings) { _materialSettings = aSettings; }

    /// Collects and applies; called once per level start.
    void StartSetup();

    void Start() override;

    static void Describe(Platform::TypeBuilder<MaterialsSetup>& aType);

private:
    template <class T>
    using Refs = std::vector<Platform::Ref<T>>;

    void Collect();
    void Apply(const ::MaterialSettings& aPalette);
    void ApplyProbeRule(const ::MaterialSettings& aPalette);

    /// What `StartSetup` collects, by kind.
    struct Collected {
        Refs<Platform::MeshRenderer> _tubes, _halfTubes, _ropeGears, _ropeCenters, _grills;
        Refs<Platform::RailGenerator> _rails;
        Refs<Platform::InputMeshGenerator> _railGears;
        Refs<Platform::MeshRenderer> _glasses, _back, _enemies, _crystals, _crystalsShards;
        Refs<DestructableObstacle> _glassesRigid, _crystalsShardsRigid;
        Refs<Platform::SkinnedMeshRenderer> _enemiesSkin;
        Refs<Platform::MeshRenderer> _mainBall, _mainBallSkills, _capsules, _starterPlates,
            _starterRing;
        Refs<Platform::ParticleSystem> _particleSystem;
        Platform::Ref<Platform::FluidRenderer> _fluidParticleRenderer;
    };

    ::MaterialSettings* _materialSettings = nullptr;
    Collected _collected;
};

/// The palette of a 0-based level number: entry ⌊L / 10⌋ mod n of the main settings' list,
/// so it changes every 10 levels and cycles; null when the list is empty.
[[nodiscard]] MaterialSettings* PaletteForLevel(const MainSettings& aSettings, int aLevelNumber);

/// The lobby's palette step: stores the level's palette as the main settings' palette in
/// use and has the `MaterialsSetup` on the loaded level's "Stage" apply it; without a
/// "Stage" or a set-up on it the palette is only stored.
void ApplyLevelPalette(MainSettings& aSettings, int aLevelNumber);
