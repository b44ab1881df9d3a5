/*
 * Recolours a loaded level from one palette. ApplyLevelPalette picks the palette by level number,
 * stores it and hands it to the set-up on the stage, whose StartSetup first gathers references to
 * the pieces by kind and then walks those lists, giving out each material the palette has. Start
 * works apart from this: it turns on the camera's sky and hides the back wall. Gathering has to
 * come before applying, because Apply reads only the collected lists, plus the main camera.
 */
#include "gameplay/visuals/MaterialsSetup.h"

#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/Grill.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/RopePoint.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"

using Platform::MaterialPtr;
using Platform::MeshRenderer;
using Platform::SceneObject;

namespace {

// Pieces are kept as references and resolved with Get() at each use, so the loops below test for
// null before touching one.
template <class T>
using Refs = std::vector<Platform::Ref<T>>;

template <class T, class From>
void Add(Refs<T>& aList, const std::vector<From*>& aFound) {
    for (From* one : aFound) {
        aList.emplace_back(one);
    }
}
// Takes the result of a component lookup as it is: an object without the component adds nothing to
// the list.
template <class T>
void Add(Refs<T>& aList, T* aOne) {
    if (aOne != nullptr) {
        aList.emplace_back(aOne);
    }
}

/// The mesh renderer of every object below `aRoot` that carries `Marker`.
template <class Marker>
void AddMarked(Refs<MeshRenderer>& aList, const SceneObject& aRoot) {
    for (Marker* marked : aRoot.GetAllInChildren<Marker>(true)) {
        Add(aList, marked->template Get<MeshRenderer>());
    }
}

/// Every mesh renderer below each object below `aRoot` that carries `Owner`.
template <class Owner, class Renderer = MeshRenderer>
void AddBelow(Refs<Renderer>& aList, const SceneObject& aRoot) {
    // With one Owner nested below another, a renderer can be listed twice; that does no harm, as
    // both entries get the same material.
    for (Owner* owner : aRoot.GetAllInChildren<Owner>(true)) {
        Add(aList, owner->Object().template GetAllInChildren<Renderer>(true));
    }
}

template <class T>
void Give(const Refs<T>& aRenderers, const MaterialPtr& aMaterial) {
    for (const Platform::Ref<T>& one : aRenderers) {
        if (T* renderer = one.Get()) {
            renderer->Material(aMaterial);
        }
    }
}

void InitAll(const Refs<DestructableObstacle>& aObstacles) {
    for (const Platform::Ref<DestructableObstacle>& one : aObstacles) {
        if (DestructableObstacle* obstacle = one.Get()) {
            obstacle->Init();
        }
    }
}

}  // namespace

// Without a main camera the wall stays drawn, since no sky would be there to replace it.
void MaterialsSetup::Start() {
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // The sky takes the place of the flat back wall, with the wall's colour on its
    // horizon (a palette's `back` colours both).
    camera->sky.enabled = true;
    if (SceneObject* wall = Platform::World::Find("BackWall")) {
        if (MeshRenderer* renderer = wall->Get<MeshRenderer>()) {
            // If a palette with `back` was applied before this, the wall already carries that
            // material, so the horizon gets the same colour in either order. A wall without a
            // material leaves the horizon as it was.
            if (renderer->Material()) {
                camera->sky.horizon = renderer->Material()->color;
            }
            renderer->Enabled(false);
        }
    }
}

// Gathers afresh on each call, so pieces from an earlier level are not painted again. With no
// palette set, the pieces keep their own materials and the probe rule is skipped too.
void MaterialsSetup::StartSetup() {
    Collect();
    if (_materialSettings == nullptr) {
        return;
    }
    Apply(*_materialSettings);
    ApplyProbeRule(*_materialSettings);
}

void MaterialsSetup::Collect() {
    _collected = {};  // nothing from an earlier set-up
    Collected& c = _collected;
    const SceneObject& stage = Object();
    AddMarked<Platform::Tube>(c._tubes, stage);
    AddMarked<Platform::HalfTube>(c._halfTubes, stage);
    AddMarked<RopeGear>(c._ropeGears, stage);
    AddMarked<RopeCenter>(c._ropeCenters, stage);
    // Rails and rail gears are collected as generators, not as mesh renderers, because Apply also
    // has to change the material lists the generators hold.
    Add(c._rails, stage.GetAllInChildren<Platform::RailGenerator>(true));
    Add(c._railGears, stage.GetAllInChildren<Platform::InputMeshGenerator>(true));
    AddBelow<Grill>(c._grills, stage);
    for (Glass* pane : stage.GetAllInChildren<Glass>(true)) {
        Add(c._glasses, pane->Get<MeshRenderer>());
        Add(c._glassesRigid, pane->Get<DestructableObstacle>());
    }
    // The wall is looked up by name in the whole world, so it need not be below the stage.
    if (SceneObject* wall = Platform::World::Find("BackWall")) {
        Add(c._back, wall->Get<MeshRenderer>());
    }
    AddBelow<Enemy>(c._enemies, stage);
    AddBelow<Enemy, Platform::SkinnedMeshRenderer>(c._enemiesSkin, stage);
    AddBelow<CrystalGem>(c._crystals, stage);
    // The shard lists take the components on the gem's own object, while `_crystals` above takes
    // the renderers found through its hierarchy.
    for (CrystalGem* gem : stage.GetAllInChildren<CrystalGem>(true)) {
        Add(c._crystalsShards, gem->Get<MeshRenderer>());
        Add(c._crystalsShardsRigid, gem->Get<DestructableObstacle>());
    }
    // Only the first ball found counts. Its own renderer goes into `_mainBall`, and the
    // hierarchy's renderers go into `_mainBallSkills`.
    if (MainBall* ball = stage.GetInChildren<MainBall>(true)) {
        Add(c._mainBall, ball->Get<MeshRenderer>());
        Add(c._particleSystem, ball->Object().GetAllInChildren<Platform::ParticleSystem>(true));
        Add(c._mainBallSkills, ball->Object().GetAllInChildren<MeshRenderer>(true));
    }
    if (StarterRing* ring = stage.GetInChildren<StarterRing>(true)) {
        Add(c._starterRing, ring->Get<MeshRenderer>());
    }
    AddMarked<StarterPlate>(c._starterPlates, stage);
    AddMarked<JumpCapsule>(c._capsules, stage);
    c._fluidParticleRenderer = Platform::World::FindFirst<Platform::FluidRenderer>(true);
}

// Each material is optional: a null one leaves its pieces as they are, so a palette may cover just
// some kinds.
void MaterialsSetup::Apply(const ::MaterialSettings& aPalette) {
    const Collected& c = _collected;
    if (aPalette.tube) {
        Give(c._tubes, aPalette.tube);
    }
    if (aPalette.halfTube) {
        Give(c._halfTubes, aPalette.halfTube);
    }
    if (aPalette.rails) {
        for (const auto& one : c._rails) {
            if (Platform::RailGenerator* rails = one.Get()) {
                // A generator with no materials gets a first slot to write to; further slots keep
                // what they hold.
                if (rails->materials.empty()) {
                    rails->materials.emplace_back();
                }
                rails->materials.front() = aPalette.rails;
            }
        }
    }
    if (aPalette.railGear) {
        for (const auto& one : c._railGears) {
            Platform::InputMeshGenerator* module = one.Get();
            if (module == nullptr) {
                continue;
            }
            // Both the generator's entries and the renderers already in place are set, since
            // changing one alone would leave the other with the old material.
            for (Platform::InputMeshGenerator::Entry& entry : module->meshes) {
                entry.materials = {aPalette.railGear};
            }
            // The generator's own object holds its generated piece and any authored meshes.
            for (MeshRenderer* mesh : module->Object().GetAllInChildren<MeshRenderer>(true)) {
                mesh->Material(aPalette.railGear);
            }
        }
    }
    if (aPalette.ropeGear) {
        Give(c._ropeGears, aPalette.ropeGear);
    }
    if (aPalette.ropeCenter) {
        Give(c._ropeCenters, aPalette.ropeCenter);
    }
    if (aPalette.grill) {
        Give(c._grills, aPalette.grill);
    }
    // The obstacles are initialised after the panes have their new material, and not at all when
    // the palette has no `glass`. Crystals below follow the same order.
    if (aPalette.glass) {
        Give(c._glasses, aPalette.glass);
        InitAll(c._glassesRigid);
    }
    if (aPalette.back) {
        Give(c._back, aPalette.back);
    }
    if (aPalette.enemy) {
        Give(c._enemies, aPalette.enemy);
        Give(c._enemiesSkin, aPalette.enemy);
    }
    if (aPalette.crystals) {
        Give(c._crystals, aPalette.crystals);
        Give(c._crystalsShards, aPalette.crystals);
        InitAll(c._crystalsShardsRigid);
    }
    if (aPalette.mainBallSkills) {
        Give(c._mainBallSkills, aPalette.mainBallSkills);
    }
    // This has to follow the skills step, which may also have painted the ball's own mesh; swapped
    // round, the ball would end with the skills material. A ball renderer that still has no
    // material here is left without one.
    for (const auto& one : c._mainBall) {
        MeshRenderer* own = one.Get();
        if (own != nullptr && own->Material() && aPalette.mainBall) {
            own->Material(aPalette.mainBall);
        }
    }
    // `ballParticles` only decides whether the particles are tinted; the colour is `fluidColor`,
    // which the fluid further down takes unconditionally.
    if (aPalette.ballParticles) {
        for (const auto& one : c._particleSystem) {
            if (Platform::ParticleSystem* particles = one.Get()) {
                particles->StartColor(aPalette.fluidColor);
            }
        }
    }
    if (aPalette.starterRing) {
        Give(c._starterRing, aPalette.starterRing);
    }
    if (aPalette.starterPlate) {
        Give(c._starterPlates, aPalette.starterPlate);
    }
    if (aPalette.capsule) {
        Give(c._capsules, aPalette.capsule);
    }
    if (Platform::FluidRenderer* fluid = c._fluidParticleRenderer.Get()) {
        fluid->particleColor = aPalette.fluidColor;
    }
    // A palette without `back` keeps the camera's authored background.
    Platform::Camera* camera = Platform::Camera::Main();
    // Background and horizon are set together so that the sky meets the flat colour without a
    // visible change of tone.
    if (camera != nullptr && aPalette.back) {
        camera->BackgroundColor(aPalette.back->color);
        camera->sky.horizon = aPalette.back->color;
    }
}

// This only switches things off: a later palette that uses probes does not turn them on again.
// Probes are searched in the whole world, capsule lights only below this object, one light for
// each capsule.
void MaterialsSetup::ApplyProbeRule(const ::MaterialSettings& aPalette) {
    if (aPalette.isUseReflectionProbe) {
        return;
    }
    for (Platform::ReflectionProbe* probe : Platform::World::FindAll<Platform::ReflectionProbe>(true)) {
        probe->Enabled(false);
    }
    for (JumpCapsule* capsule : Object().GetAllInChildren<JumpCapsule>(true)) {
        if (Platform::Light* light = capsule->Object().GetInChildren<Platform::Light>(true)) {
            light->Enabled(false);
        }
    }
}

void MaterialsSetup::Describe(Platform::TypeBuilder<MaterialsSetup>& aType) {
    aType.Name("MaterialsSetup");
}

MaterialSettings* PaletteForLevel(const MainSettings& aSettings, int aLevelNumber) {
    const auto count = static_cast<int>(aSettings.materialSettingsList.size());
    if (count == 0) {
        return nullptr;
    }
    // Rounds down for negative levels too, where plain division would round towards zero: level -1
    // gives -((1 + 9) / 10) = -1, not 0.
    const int block = aLevelNumber >= 0 ? aLevelNumber / 10 : -((-aLevelNumber + 9) / 10);
    // The remainder takes the sign of the block, so the count is added before the second modulo.
    // With 3 palettes, block -1 gives index 2, and level 34 (block 3) gives index 0.
    const int index = ((block % count) + count) % count;
    return aSettings.materialSettingsList[static_cast<std::size_t>(index)];
}

void ApplyLevelPalette(MainSettings& aSettings, int aLevelNumber) {
    aSettings.materialSettings = PaletteForLevel(aSettings, aLevelNumber);
    SceneObject* stage = Platform::World::Find("Stage");
    MaterialsSetup* setup = stage != nullptr ? stage->Get<MaterialsSetup>() : nullptr;
    if (setup == nullptr) {
        return;
    }
    // The palette must be set before StartSetup, which reads it. A null one, from an empty list,
    // replaces the earlier palette, and nothing is then painted.
    setup->MaterialSettings(aSettings.materialSettings);
    setup->StartSetup();
}
