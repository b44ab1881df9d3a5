/*
 * Builds a level with a piece for each material of the palette and checks where MaterialsSetup
 * puts them. The fixture's constructor creates the pieces in one shared authored material and
 * steps the world once, which already swaps the back wall for the camera's sky. Tests then fill a
 * MaterialSettings and hand it over through Apply(), which runs StartSetup. A null material leaves
 * its pieces alone and can also keep obstacles unbreakable. The last two tests cover the choice of
 * palette by level and the palettes shipped as resources.
 */
#include "gameplay/visuals/MaterialsSetup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/engine/KorEntity.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/Grill.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/RopePoint.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/BreakableBody.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"
#include "platform/ui/SpriteAtlas.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"

using namespace GameplayTesting;
using Platform::MaterialPtr;
using Platform::MeshRenderer;
using Platform::SceneObject;

namespace {

// Each call makes a new material, so comparing pointers tells which one a piece has, even where
// colours match.
MaterialPtr Colour(float aRed) {
    return std::make_shared<Platform::Material>(Platform::ShaderKind::Lit, glm::vec4(aRed, 0, 0, 1));
}

/// A level with one piece of every kind the palette colours, each drawn in `authored`.
class MaterialsSetupTest : public GameplayTest {
protected:
    MaterialsSetupTest() {
        setup = &level->AddComponent<MaterialsSetup>();
        tube = &Meshed<Platform::Tube>("Tube");
        halfTube = &Meshed<Platform::HalfTube>("HalfTube");
        ropeGear = &Meshed<RopeGear>("Gear");
        ropeCenter = &Meshed<RopeCenter>("Center");
        SceneObject& rails = Create("Rails");
        railBuilder = &rails.AddComponent<Platform::RailGenerator>();
        Spline(rails);
        SceneObject& gears = Create("Gears");
        gearModule = &gears.AddComponent<Platform::InputMeshGenerator>();
        Spline(gears);
        // The mesh starts with two authored materials, so a test can tell replacing the list from
        // overwriting its first entry.
        gearModule->meshes.push_back({Platform::MeshBuilders::Box(), {authored, authored}});
        gearMesh = &Drawn(Create("Sleeper", &gears.Transform()));
        SceneObject& grill = Create("Grill");
        grill.AddComponent<Grill>();
        // The mesh is a child of the object that carries the Grill component, so the setup has to
        // search below the marker.
        grillMesh = &Drawn(Create("Bars", &grill.Transform()));
        glass = &MakeGlass({20, 0, 0});
        glassMesh = &Drawn(glass->Object());
        // No marker is added, so only the object's name sets the back wall apart from other
        // meshes.
        wall = &Drawn(Create("BackWall"));
        SceneObject& enemy = *Platform::Resources::Instantiate("Pieces/Enemy", &level->Transform());
        // These paths must match the hierarchy of the enemy piece; a part that is renamed there
        // makes Find come back empty and the fixture breaks here.
        enemyMesh = enemy.Transform().Find("Figure/Arm/Hammer/HammerHead")->Object().Get<MeshRenderer>();
        enemySkin = enemy.Transform().Find("Figure/Body")->Object().Get<Platform::SkinnedMeshRenderer>();
        ragdollSkin = enemy.Transform().Find("Ragdoll/Torso/Body")->Object().Get<Platform::SkinnedMeshRenderer>();
        SceneObject& crystal = Create("Crystal");
        // The crystal is kept inactive while it is built, so its components wake with the mesh and
        // the isInitByMethod flag already set.
        crystal.SetActive(false);
        crystal.AddComponent<Platform::BreakableBody>().mesh = Platform::MeshBuilders::Icosphere();
        crystalObstacle = &crystal.AddComponent<DestructableObstacle>();
        // With this flag the body is not prepared on waking but waits for the setup, which lets
        // the tests see whether a palette prepared it.
        crystalObstacle->isInitByMethod = true;
        crystal.AddComponent<CrystalGem>();
        crystalMesh = &Drawn(crystal);
        crystalShard = &Drawn(Create("Shard", &crystal.Transform()));
        crystal.SetActive(true);
        ball = MakeBall({0, 0, 0}, false);
        ballMesh = &Drawn(*ball.object);
        // The spike is the first child of the ball's shell and takes a different material from the
        // ball's own mesh, so the two are tracked apart.
        spikeMesh = &Drawn(ball.shell->GetChild(0).Object());
        ballParticles = &ball.object->AddComponent<Platform::ParticleSystem>();
        ring = &Meshed<StarterRing>("Ring");
        plate = &Meshed<StarterPlate>("Plate");
        capsule = &Meshed<JumpCapsule>("Capsule");
        capsuleLight = &Create("Light", &capsule->Object().Transform()).AddComponent<Platform::Light>();
        // A light outside any capsule, to show that switching off the capsules' lights leaves
        // others on.
        otherLight = &Create("Sun").AddComponent<Platform::Light>();
        probe = &Create("Probe").AddComponent<Platform::ReflectionProbe>();
        SceneObject& view = Create("Main Camera");
        view.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        camera = &view.AddComponent<Platform::Camera>();
        // Blue, while the test materials vary only in red, so an untouched background cannot be
        // mistaken for a palette colour.
        camera->BackgroundColor({0, 0, 1, 1});
        fluid = &view.AddComponent<Platform::FluidRenderer>();
        // Lets the components start before any test applies a palette; the sky test relies on this
        // step alone.
        world.Step();
    }

    void Spline(SceneObject& aTrack) {
        // A straight track of length 4, placed at y = -10 to keep it away from the other pieces.
        Create("Spline", &aTrack.Transform())
            .AddComponent<Platform::Spline>()
            .ControlPoints({{0, -10, 0}, {2, -10, 0}, {4, -10, 0}});
    }
    MeshRenderer& Drawn(SceneObject& aObject) {
        return aObject.AddComponent<MeshRenderer>(Platform::MeshBuilders::Box(), authored);
    }
    // The marker is attached to the same object as the mesh, unlike the grill and the gear module,
    // whose meshes are children.
    template <class Marker>
    MeshRenderer& Meshed(const char* aName) {
        SceneObject& object = Create(aName);
        object.AddComponent<Marker>();
        return Drawn(object);
    }
    /// A palette with its own colour for every material.
    static void Fill(MaterialSettings& palette) {
        MaterialPtr* fields[] = {&palette.tube,       &palette.halfTube,   &palette.rails,
                                 &palette.railGear,   &palette.ropeGear,   &palette.ropeCenter,
                                 &palette.back,       &palette.enemy,      &palette.grill,
                                 &palette.crystals,   &palette.glass,      &palette.mainBall,
                                 &palette.mainBallSkills, &palette.ballParticles,
                                 &palette.starterRing, &palette.starterPlate, &palette.capsule};
        float red = 0.0f;
        // Red rises by 0.05 per field, from 0.05 for the first to about 0.85 for the seventeenth,
        // so no entry shares a colour with another or with the authored 1.0. A new palette
        // material has to be added to the list above to be covered.
        for (MaterialPtr* field : fields) {
            *field = Colour(red += 0.05f);
        }
        palette.fluidColor = {0.1f, 0.2f, 0.3f, 0.4f};
    }
    // The palette must be set before StartSetup, which reads it. Calling this again applies the
    // palette's current contents.
    void Apply(MaterialSettings& aPalette) {
        setup->MaterialSettings(&aPalette);
        setup->StartSetup();
    }

    // Initialised before the constructor body runs, which hands this same pointer to the pieces; a
    // piece that still holds it was not touched.
    MaterialPtr authored = Colour(1.0f);
    MaterialsSetup* setup = nullptr;
    // These have no initial value of their own; the constructor body sets every one before a test
    // runs.
    MeshRenderer *tube, *halfTube, *ropeGear, *ropeCenter, *gearMesh, *grillMesh, *glassMesh;
    MeshRenderer *wall, *enemyMesh, *crystalMesh, *crystalShard, *ballMesh, *spikeMesh;
    MeshRenderer *ring, *plate, *capsule;
    Platform::SkinnedMeshRenderer* enemySkin = nullptr;
    Platform::SkinnedMeshRenderer* ragdollSkin = nullptr;  // switched off until a knock-out
    Platform::RailGenerator* railBuilder = nullptr;
    Platform::InputMeshGenerator* gearModule = nullptr;
    DestructableObstacle* glass = nullptr;
    DestructableObstacle* crystalObstacle = nullptr;
    Ball ball;
    Platform::ParticleSystem* ballParticles = nullptr;
    Platform::Light* capsuleLight = nullptr;
    Platform::Light* otherLight = nullptr;
    Platform::ReflectionProbe* probe = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::FluidRenderer* fluid = nullptr;
};

TEST_F(MaterialsSetupTest, EveryMaterialGoesToThePiecesOfItsKind) {
    MaterialSettings palette;
    Fill(palette);
    Apply(palette);
    const struct {
        const char* what;
        const Platform::Renderer* renderer;
        // A reference into the palette, which outlives the table. The base Renderer pointer lets
        // plain and skinned meshes share one list.
        const MaterialPtr& material;
    } cases[] = {
        {"tube", tube, palette.tube},
        {"half tube", halfTube, palette.halfTube},
        {"rope gear", ropeGear, palette.ropeGear},
        {"rope centre", ropeCenter, palette.ropeCenter},
        {"mesh below the gear module", gearMesh, palette.railGear},
        {"grill", grillMesh, palette.grill},
        {"glass", glassMesh, palette.glass},
        {"back wall", wall, palette.back},
        {"enemy mesh", enemyMesh, palette.enemy},
        {"enemy skin", enemySkin, palette.enemy},
        {"knocked-out enemy's skin", ragdollSkin, palette.enemy},
        {"crystal", crystalMesh, palette.crystals},
        {"crystal shard", crystalShard, palette.crystals},
        {"ball's own mesh", ballMesh, palette.mainBall},
        {"ball's spike", spikeMesh, palette.mainBallSkills},
        {"start ring", ring, palette.starterRing},
        {"start plate", plate, palette.starterPlate},
        {"jump capsule", capsule, palette.capsule},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.renderer->Material(), c.material) << c.what;
    }
    ASSERT_FALSE(railBuilder->materials.empty());
    EXPECT_EQ(railBuilder->materials.front(), palette.rails);
    // The two authored materials became a single one, so the list is replaced as a whole.
    ASSERT_EQ(gearModule->meshes.front().materials.size(), 1u);
    EXPECT_EQ(gearModule->meshes.front().materials.front(), palette.railGear);
    // The particles take their colour from fluidColor and not from the ballParticles material,
    // although that material decides whether they are coloured at all.
    EXPECT_EQ(ballParticles->StartColor(), palette.fluidColor);
    EXPECT_EQ(fluid->particleColor, palette.fluidColor);
    // The back material is used three times: on the wall, which is no longer drawn, as the
    // camera's background and as the sky's horizon.
    EXPECT_EQ(camera->BackgroundColor(), palette.back->color);
    EXPECT_EQ(camera->sky.horizon, palette.back->color);
    // Setting the crystals material also prepares the body for breaking; without it the body stays
    // uninitialised.
    EXPECT_TRUE(crystalObstacle->rigid->IsInitialized());
    EXPECT_EQ(crystalObstacle->rigid->SimulationType(), Platform::BreakableBody::DYNAMIC);
    // Reflection probes stay on with a palette that uses them.
    EXPECT_TRUE(probe->Enabled());
    EXPECT_TRUE(capsuleLight->Enabled());
}

// No palette is applied here, so everything checked comes from the fixture's single step.
TEST_F(MaterialsSetupTest, FromItsStartTheCameraDrawsTheSkyInPlaceOfTheBackWall) {
    EXPECT_TRUE(camera->sky.enabled);
    EXPECT_FALSE(wall->Enabled());
    EXPECT_EQ(wall->Material(), authored);
    EXPECT_EQ(camera->sky.horizon, authored->color) << "the wall's colour on the horizon";
    EXPECT_EQ(camera->BackgroundColor(), glm::vec4(0, 0, 1, 1)) << "the background untouched";
}

TEST_F(MaterialsSetupTest, UnsetMaterialsLeaveTheirPiecesAsAuthoredAndUnprepared) {
    MaterialSettings palette;  // nothing set, not even `back`
    // The colour is set although the materials are null, to show which uses of it depend on a
    // material and which do not.
    palette.fluidColor = {0.5f, 0.5f, 0.5f, 1};
    Apply(palette);
    for (const Platform::Renderer* renderer :
         std::initializer_list<const Platform::Renderer*>{tube, glassMesh, wall, grillMesh,
                                                          crystalMesh, ballMesh, spikeMesh, capsule}) {
        EXPECT_EQ(renderer->Material(), authored) << renderer->Object().Name();
    }
    EXPECT_FALSE(crystalObstacle->rigid->IsInitialized()) << "no `crystals`: it cannot break";
    EXPECT_NE(ballParticles->StartColor(), palette.fluidColor) << "no `ballParticles`";
    EXPECT_EQ(fluid->particleColor, palette.fluidColor) << "the fluid's colour is not gated";
    // Without `back` the camera keeps its authored background.
    EXPECT_EQ(camera->BackgroundColor(), glm::vec4(0, 0, 1, 1));
}

// The pane is built by hand so that it waits for the setup before it can break. The same palette
// is then applied without and with glass, which shows that a later palette can still prepare a
// pane an earlier one skipped.
TEST_F(MaterialsSetupTest, APaletteWithoutGlassLeavesThePanesUnbreakable) {
    SceneObject& pane = Create("Pane");
    pane.SetActive(false);
    pane.AddComponent<Glass>();
    pane.AddComponent<Platform::BreakableBody>().mesh = Platform::MeshBuilders::Box();
    auto& obstacle = pane.AddComponent<DestructableObstacle>();
    obstacle.isInitByMethod = true;
    pane.SetActive(true);
    MaterialSettings palette;
    Fill(palette);
    palette.glass = nullptr;
    Apply(palette);
    EXPECT_FALSE(obstacle.rigid->IsInitialized());
    palette.glass = Colour(0.3f);
    Apply(palette);
    EXPECT_TRUE(obstacle.rigid->IsInitialized());
}

TEST_F(MaterialsSetupTest, APaletteWithoutReflectionsSwitchesProbesAndCapsuleLightsOff) {
    MaterialSettings palette;
    Fill(palette);
    // Fill leaves this switch alone, and the first test finds the probe enabled, so reflections
    // are on unless a palette turns them off.
    palette.isUseReflectionProbe = false;
    Apply(palette);
    EXPECT_FALSE(probe->Enabled());
    EXPECT_FALSE(capsuleLight->Enabled());
    EXPECT_TRUE(otherLight->Enabled()) << "only the capsules' lights";
}

TEST_F(MaterialsSetupTest, TheLobbyChoosesAPaletteEveryTenLevelsInTurn) {
    MaterialSettings first, second, third;
    Fill(first);
    Fill(second);
    Fill(third);
    MainSettings settings;
    settings.materialSettingsList = {&first, &second, &third};
    // The index is the level divided by ten, wrapped at the length of the list: 45 gives 4, and 4
    // modulo 3 is 1, the second palette. Both ends of a block of ten are tried, as is the wrap at
    // 30.
    const struct {
        int level;
        MaterialSettings* palette;
    } cases[] = {{0, &first}, {9, &first}, {10, &second}, {19, &second},
                 {20, &third}, {30, &first}, {39, &first}, {45, &second}};
    for (const auto& c : cases) {
        EXPECT_EQ(PaletteForLevel(settings, c.level), c.palette) << c.level;
    }
    // Level 12 lies in the second block. The choice is stored in the settings and also handed to
    // the level's MaterialsSetup, which applies it at once.
    ApplyLevelPalette(settings, 12);
    EXPECT_EQ(settings.materialSettings, &second);
    EXPECT_EQ(setup->MaterialSettings(), &second);
    EXPECT_EQ(tube->Material(), second.tube) << "applied to the level's Stage";
}

TEST_F(MaterialsSetupTest, TheShippedPalettesAreCompleteAndNameAnAtlasSprite) {
    const auto* settings = Platform::Resources::Load<MainSettings>("Data/MainSettings");
    ASSERT_NE(settings, nullptr);
    // Three palettes of ten levels each mean that the colours repeat every thirty levels.
    ASSERT_EQ(settings->materialSettingsList.size(), 3u);
    for (const MaterialSettings* palette : settings->materialSettingsList) {
        ASSERT_NE(palette, nullptr);
        // Adds the palette's name to any failure below, since the same checks run for each one.
        SCOPED_TRACE(palette->ResourceName());
        const MaterialPtr* fields[] = {
            &palette->tube,          &palette->halfTube,     &palette->rails,
            &palette->railGear,      &palette->ropeGear,     &palette->ropeCenter,
            &palette->back,          &palette->enemy,        &palette->grill,
            &palette->crystals,      &palette->crystalParticles, &palette->glass,
            &palette->mainBall,      &palette->mainBallSkills, &palette->ballParticles,
            &palette->starterRing,   &palette->starterPlate, &palette->capsule};
        for (const MaterialPtr* field : fields) {
            EXPECT_NE(*field, nullptr) << "field " << (field - fields[0]);
        }
        // A sprite name that is not in the default atlas would only show up at run time, so each
        // palette's gem sprite is looked up here.
        EXPECT_NE(Platform::SpriteAtlas::Default().Find(palette->gemSpriteName), nullptr)
            << palette->gemSpriteName;
    }
}

}  // namespace
