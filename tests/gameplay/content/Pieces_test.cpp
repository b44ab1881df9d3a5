// The level pieces as authored: each template loads and carries the parts its levels
// rely on, and the ones whose wiring lives in the file (triggers, breakable bodies)
// behave through the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/engine/KorEntity.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/Booster.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/level/ConstrainController.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/EnemyTriggers.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/Grill.h"
#include "gameplay/level/HintTrigger.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/Magnet.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/Prisma.h"
#include "gameplay/level/RaycastPlane.h"
#include "gameplay/level/RopePoint.h"
#include "gameplay/level/SpeedFixTrigger.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/render/Animator.h"
#include "platform/scene/World.h"
#include "platform/fx/BreakableBody.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/fx/RagdollController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Light.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineMeshGenerator.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"

using namespace GameplayTesting;
using Platform::SceneObject;

namespace {

// Places templates below the fixture's level object, so they load as pieces of a level would.
class PiecesTest : public GameplayTest {
protected:
    // Does not return null: if the template fails to load, the failure is recorded and an empty
    // "Missing" object is handed back, so the caller can carry on to the next piece.
    SceneObject& Place(const std::string& aTemplate, const glm::vec3& aAt = glm::vec3(0.0f)) {
        SceneObject* piece = Platform::Resources::Instantiate(aTemplate, &level->Transform());
        if (piece == nullptr) {
            ADD_FAILURE() << aTemplate << " did not load";
            return Create("Missing");
        }
        piece->Transform().Position(aAt);
        return *piece;
    }
};

// Judges by the one collider that Get returns. An object without a collider also gives false, so a
// false answer alone does not prove that the object is solid.
bool IsTrigger(const SceneObject& aObject) {
    const auto* collider = aObject.Get<Platform::Collider>();
    return collider != nullptr && collider->IsTrigger();
}

// An ASSERT in this helper, as in the others, leaves the helper but not the calling test, so later
// pieces are still checked. The ball must already have been through a frame, because its spikes
// are built on waking.
void ExpectBall(SceneObject& aBall) {
    EXPECT_EQ(aBall.Tag(), "Player");
    EXPECT_TRUE(aBall.Has<Korvel::Core::KorEntity>());
    EXPECT_TRUE(aBall.Has<Platform::Rigidbody>());
    const auto* collider = aBall.Get<Platform::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsTrigger());
    ASSERT_NE(aBall.Get<MainBall>(), nullptr);
    EXPECT_NE(aBall.Get<MainBall>()->splashParticles.Get(), nullptr);
    EXPECT_TRUE(aBall.Has<SkillActivator>());
    ASSERT_NE(aBall.Get<RopeSkill>(), nullptr);
    // The skill must point at the ball's own child, so a reference left aimed at another object
    // fails here.
    EXPECT_EQ(aBall.Get<RopeSkill>()->rope.Get(), aBall.Transform().Find("Rope"));
    ASSERT_NE(aBall.Get<CatapultSkill>(), nullptr);
    EXPECT_EQ(aBall.Get<CatapultSkill>()->leftRope.Get(), aBall.Transform().Find("LeftBand"));
    EXPECT_EQ(aBall.Get<CatapultSkill>()->rightRope.Get(), aBall.Transform().Find("RightBand"));
    // The spikes are built from their template spike when the ball wakes.
    Platform::Transform* hagehog = aBall.Get<ClamberSkill>()->hagehog.Get();
    ASSERT_NE(hagehog, nullptr);
    EXPECT_EQ(hagehog->Object().Name(), "Hagehog");
    // Counts the spikes after building, so this depends on the frame stepped before the check.
    EXPECT_EQ(hagehog->ChildCount(), 8);
    EXPECT_EQ(hagehog->Parent()->Object().Name(), "SpikeBall");
    Platform::Transform* shell = aBall.Get<DemolishSkill>()->root.Get();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->ChildCount(), 32);
    // The rope and both catapult bands are jointed from children, and each needs at least four
    // segments.
    for (const char* part : {"Rope", "LeftBand", "RightBand"}) {
        const Platform::Transform* parent = aBall.Transform().Find(part);
        ASSERT_NE(parent, nullptr) << part;
        EXPECT_GE(parent->ChildCount(), 4) << part << " segments";
    }
    EXPECT_NE(aBall.Transform().Find("Face"), nullptr);
}

/// A rope point: the anchor spins about depth only and holds the ball by its joint.
void ExpectRopePoint(SceneObject& aPoint) {
    const auto* point = aPoint.Get<RopePoint>();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->rigidbody.Get(), nullptr);
    EXPECT_NE(point->fixedJoint.Get(), nullptr);
    EXPECT_FALSE(point->rigidbody.Get()->UseGravity());
    // The constraints are a bit mask: a zero result means that axis is free, a nonzero one that it
    // is locked. So the anchor may turn about z but may not move along y.
    const int frozen = point->rigidbody.Get()->Constraints();
    EXPECT_EQ(frozen & Platform::RigidbodyConstraints::FREEZE_ROTATION_Z, 0);
    EXPECT_NE(frozen & Platform::RigidbodyConstraints::FREEZE_POSITION_Y, 0);
    EXPECT_NE(aPoint.GetInChildren<RopeCenter>(), nullptr);
    EXPECT_NE(aPoint.GetInChildren<RopeGear>(), nullptr);
}

void ExpectCatapult(SceneObject& aCatapult) {
    EXPECT_TRUE(aCatapult.Has<Korvel::Core::KorEntity>());
    const auto* catapult = aCatapult.Get<CatapultPoint>();
    ASSERT_NE(catapult, nullptr);
    // Both anchors must sit directly below the catapult, so they move along when a level places
    // the piece.
    for (Platform::Transform* anchor : {catapult->leftPoint.Get(), catapult->rightPoint.Get()}) {
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->Parent(), &aCatapult.Transform());
    }
}

void ExpectCatapultCamera(SceneObject& aCamera) {
    EXPECT_EQ(aCamera.Name(), "CM Catapult");
    EXPECT_TRUE(aCamera.Has<Platform::VirtualCamera>());
}

// Checks the wiring that BallStarter needs for its release. The ball reference is not checked, as
// the ball is a separate piece and is linked in the level.
void ExpectStartArea(SceneObject& aArea) {
    const auto* starter = aArea.Get<BallStarter>();
    ASSERT_NE(starter, nullptr);
    for (Platform::Rigidbody* cylinder :
         {starter->leftCylinder.Get(), starter->rightCylinder.Get()}) {
        ASSERT_NE(cylinder, nullptr);
        // The cylinders must hang still beside the waiting ball, so their gravity is off in the
        // template.
        EXPECT_FALSE(cylinder->UseGravity()) << cylinder->Object().Name();
        EXPECT_EQ(cylinder->Transform().Parent(), &aArea.Transform());
    }
    EXPECT_NE(aArea.GetInChildren<StarterPlate>(), nullptr);
    EXPECT_NE(aArea.GetInChildren<StarterRing>(), nullptr);
}

// Shared by glass and crystals. LevelPlay::Load calls Init() on every obstacle itself, which is
// why the templates are expected to have isInitByMethod set.
void ExpectBreakable(SceneObject& aObject) {
    const auto* obstacle = aObject.Get<DestructableObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_TRUE(obstacle->isInitByMethod);
    EXPECT_TRUE(obstacle->isStatic);
    ASSERT_NE(obstacle->rigid.Get(), nullptr);
    EXPECT_EQ(obstacle->rigid.Get()->depthLimit, 0);
}

void ExpectGlass(SceneObject& aPane) {
    EXPECT_EQ(aPane.Layer(), Platform::Layers::GLASS);
    EXPECT_TRUE(aPane.Has<Glass>());
    // The pane must stop the ball physically, unlike the crystal, whose collider is a trigger that
    // the ball passes through.
    EXPECT_FALSE(IsTrigger(aPane));
    ExpectBreakable(aPane);
}

void ExpectCrystal(SceneObject& aCrystal) {
    EXPECT_TRUE(aCrystal.Has<Korvel::Core::KorEntity>());
    EXPECT_TRUE(aCrystal.Has<Crystal>());
    EXPECT_TRUE(IsTrigger(aCrystal));
    ExpectBreakable(aCrystal);
    ASSERT_NE(aCrystal.Get<CrystalGem>(), nullptr);
    const Platform::ParticleSystem* confetti = aCrystal.Get<CrystalGem>()->confetti.Get();
    ASSERT_NE(confetti, nullptr);
    // The confetti belongs to the crystal itself and must not play on waking, or it would burst as
    // soon as the level loads.
    EXPECT_EQ(confetti->Transform().Parent(), &aCrystal.Transform());
    EXPECT_FALSE(confetti->playOnAwake);
}

// Each instantiation is an ordinary function, so the case tables below can name it directly.
template <class Trigger>
void ExpectTrigger(SceneObject& aObject) {
    EXPECT_TRUE(aObject.Has<Trigger>());
    EXPECT_TRUE(IsTrigger(aObject));
}

void ExpectPointerPlane(SceneObject& aPlane) {
    EXPECT_EQ(aPlane.Layer(), Platform::Layers::BALL_PLANE);
    EXPECT_TRUE(aPlane.Has<RaycastPlane>());
    // A trigger, so the ball rolls through the plane it is dragged on.
    EXPECT_TRUE(IsTrigger(aPlane));
}

/// A track piece: its generator kind, the spline below it and the generated piece on
/// the layer "Curve"; the markers that tell its kind.
template <class Generator>
std::function<void(SceneObject&)> ExpectTrack(bool aIsEscalator, bool aIsRounded) {
    // The flags are captured by copy, because the returned function runs long after ExpectTrack
    // has returned.
    return [=](SceneObject& aTrack) {
        auto* generator = aTrack.Get<Generator>();
        ASSERT_NE(generator, nullptr);
        ASSERT_NE(generator->GetSpline(), nullptr);
        EXPECT_GE(generator->GetSpline()->Length(), 4.0f);
        // The piece is generated, not stored in the template, so it exists only once a frame has
        // run.
        ASSERT_NE(generator->Piece(), nullptr);
        EXPECT_EQ(generator->Piece()->Layer(), Platform::Layers::CURVE);
        EXPECT_FALSE(generator->materials.empty());
        EXPECT_EQ(ClamberSkill::IsEscalator(generator->GetSpline()), aIsEscalator);
        // The marker is looked for upwards from the spline's object, and both outcomes are
        // checked: a plain track that carries it by mistake fails too.
        EXPECT_EQ(
            generator->GetSpline()->Object().template GetInParent<Platform::RoundedSpline>() !=
                nullptr,
            aIsRounded);
    };
}

TEST_F(PiecesTest, EveryTemplateLoadsWithItsParts) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> expect;
    };
    // Rails and Escalator share a generator, as do HalfTube and Rounded. Only the two flags tell
    // them apart, so each pair checks both the presence and the absence of a marker.
    const Case cases[] = {
        {"Pieces/Ball", ExpectBall},
        {"Pieces/StartArea", ExpectStartArea},
        {"Pieces/Glass", ExpectGlass},
        {"Pieces/Crystal", ExpectCrystal},
        {"Pieces/RopePoint", ExpectRopePoint},
        {"Pieces/Catapult", ExpectCatapult},
        {"Pieces/CatapultCamera", ExpectCatapultCamera},
        {"Pieces/SpeedFix", ExpectTrigger<SpeedFixTrigger>},
        {"Pieces/Hint", ExpectTrigger<HintTrigger>},
        {"Pieces/ConstrainTrigger", ExpectTrigger<ConstrainController>},
        {"Pieces/RaycastPlane", ExpectPointerPlane},
        {"Pieces/Tube", ExpectTrack<Platform::TubeGenerator>(false, false)},
        {"Pieces/HalfTube", ExpectTrack<Platform::HalfTubeGenerator>(false, false)},
        {"Pieces/Rails", ExpectTrack<Platform::RailGenerator>(false, false)},
        {"Pieces/Escalator", ExpectTrack<Platform::RailGenerator>(true, false)},
        {"Pieces/Rounded", ExpectTrack<Platform::HalfTubeGenerator>(false, true)},
    };
    for (const Case& c : cases) {
        // The helpers are shared, so this adds the template's name to failures reported from
        // inside them.
        SCOPED_TRACE(c.name);
        SceneObject& piece = Place(c.name);
        world.Step();  // awake, and the track built
        c.expect(piece);
        // Every piece is placed at the origin. Switching it off keeps it from touching the next
        // one during that piece's frame.
        piece.SetActive(false);
    }
}

}  // namespace

namespace {

/// Where every part of the face sits and how large it is, in the face's space.
std::vector<glm::vec3> FacePose(const SceneObject& aFace) {
    // Three entries per direct child, in child order, so equal indices in two poses of the same
    // face describe the same property of the same part.
    std::vector<glm::vec3> pose;
    for (int i = 0; i < aFace.Transform().ChildCount(); ++i) {
        const Platform::Transform& part = aFace.Transform().GetChild(i);
        pose.push_back(part.LocalPosition());
        pose.push_back(part.LocalScale());
        // The scaling puts turns on the same footing as distances: at the 0.05 threshold used
        // below, a turn alone has to reach 25 degrees to count.
        pose.push_back(part.LocalEulerAngles() * 0.002f);  // 10 degrees ≈ 0.02
    }
    return pose;
}

TEST_F(PiecesTest, TheFaceShowsFiveMoodsThatCanBeToldApart) {
    SceneObject& ball = Place("Pieces/Ball", {0, 0, 0});
    // Without this the ball would fall through empty space while the moods are stepped through.
    ball.Get<Platform::Rigidbody>()->UseGravity(false);
    auto* emotions = ball.Get<SmileEmotions>();
    ASSERT_NE(emotions, nullptr);
    Platform::Animator* face = emotions->animator.Get();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->HasParameter("Blend"));
    EXPECT_TRUE(face->HasParameter("State"));
    // The index is the value given to "State", so the order here must match the animator's
    // numbering.
    const char* names[] = {"None", "Threat", "Angry", "Demolish", "Crystal"};
    std::vector<std::vector<glm::vec3>> poses;
    for (int mood = 0; mood < 5; ++mood) {
        // "Blend" is held at 0, so the differences measured come from the mood alone.
        face->SetFloat("Blend", 0.0f);
        face->SetInteger("State", mood);
        // The pose is read after frames have run, since setting a parameter does not itself move
        // the parts.
        world.Step(2);
        EXPECT_EQ(face->CurrentStateName(), names[mood]);
        poses.push_back(FacePose(face->Object()));
    }
    // Each pair differs somewhere by a twentieth of the ball's width or more: a few pixels
    // on a phone, where the ball is some sixty wide.
    for (int a = 0; a < 5; ++a) {
        // Starting at a + 1 visits each of the ten pairs once and never compares a pose with
        // itself, which would give 0 and fail.
        for (int b = a + 1; b < 5; ++b) {
            float largest = 0.0f;
            for (std::size_t i = 0; i < poses[a].size(); ++i) {
                const glm::vec3 d = glm::abs(poses[a][i] - poses[b][i]);
                // Takes the largest single component, not a sum, so many tiny shifts cannot add up
                // to a visible difference.
                largest = std::max({largest, d.x, d.y, d.z});
            }
            EXPECT_GE(largest, 0.05f) << names[a] << " and " << names[b];
        }
    }
    // The smile broadens with "Blend": the mouth's corners rise.
    face->SetInteger("State", 0);
    world.Step(2);
    // Searches the world by name, which is unambiguous here because the test places a single ball.
    SceneObject* corner = Platform::World::Find("MouthRight");
    ASSERT_NE(corner, nullptr);
    // Copied as a number before "Blend" changes. The check reads the corner's local x, which must
    // grow by more than 0.03.
    const float flat = corner->Transform().LocalPosition().x;
    face->SetFloat("Blend", 1.0f);
    world.Step(2);
    EXPECT_GT(corner->Transform().LocalPosition().x, flat + 0.03f);
}

}  // namespace

namespace {

/// The piece carries `T` on its root, and its entity when `aIsEntity`.
template <class T>
std::function<void(SceneObject&)> Carries(bool aIsEntity = false) {
    // The entity test works both ways: with the default false, a piece that does carry an entity
    // fails. The flag is captured by copy because it must outlive this call.
    return [aIsEntity](SceneObject& aPiece) {
        EXPECT_NE(aPiece.Get<T>(), nullptr);
        EXPECT_EQ(aPiece.Get<Korvel::Core::KorEntity>() != nullptr, aIsEntity);
    };
}

// Same procedure as the test for the basic pieces: one frame for each, then its own check. Pieces
// with inner wiring use lambdas, the plain ones reuse Carries or ExpectTrigger.
TEST_F(PiecesTest, TheHazardEnemyAndFinishPiecesLoadWithTheirParts) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> expect;
    };
    const Case cases[] = {
        {"Pieces/Enemy",
         [](SceneObject& aPiece) {
             // Carries returns a function, so the second pair of parentheses runs it on this piece
             // at once.
             Carries<Enemy>(true)(aPiece);
             const Enemy& enemy = *aPiece.Get<Enemy>();
             EXPECT_NE(enemy.attackPoint.Get(), nullptr);
             EXPECT_NE(enemy.enemyHeadTrigger.Get(), nullptr);
             EXPECT_NE(enemy.enemyHammerTrigger.Get(), nullptr);
             EXPECT_NE(enemy.ragdoll.Get(), nullptr);
             // The ragdoll is part of the template but starts switched off, so it does not take
             // part while the enemy stands.
             EXPECT_FALSE(enemy.ragdoll->Object().ActiveSelf());
             EXPECT_NE(enemy.particleSystem.Get(), nullptr);
             ASSERT_NE(enemy.animator.Get(), nullptr);
             // Animator parameters are matched by name, so renaming "Hammer" in the asset shows up
             // here.
             EXPECT_TRUE(enemy.animator->HasParameter("Hammer"));
             EXPECT_NE(aPiece.Get<Threat>(), nullptr);
         }},
        {"Pieces/Booster",
         [](SceneObject& aPiece) {
             Carries<Booster>()(aPiece);
             EXPECT_NE(aPiece.Get<Platform::Animator>(), nullptr);
         }},
        {"Pieces/ForceTrigger", ExpectTrigger<ForceBooster>},
        {"Pieces/GravityTrigger", ExpectTrigger<GravityTrigger>},
        {"Pieces/ActionTrigger", ExpectTrigger<ActionTrigger>},
        {"Pieces/Grill",
         [](SceneObject& aPiece) {
             ExpectTrigger<Grill>(aPiece);
             // Found by name in the whole world, so the emitter may sit at any depth below the
             // piece.
             SceneObject* emitter = Platform::World::Find("Emitter");
             ASSERT_NE(emitter, nullptr);
             EXPECT_NE(emitter->Get<Platform::FluidEmitter>(), nullptr);
             EXPECT_NE(emitter->Get<Platform::FluidParticleRenderer>(), nullptr);
         }},
        {"Pieces/JumpCapsule",
         [](SceneObject& aPiece) {
             Carries<JumpCapsule>(true)(aPiece);
             EXPECT_NE(aPiece.GetInChildren<Platform::Light>(), nullptr);
             EXPECT_NE(aPiece.GetInChildren<Platform::ReflectionProbe>(), nullptr);
         }},
        {"Pieces/Magnet", Carries<Magnet>()},
        {"Pieces/PrismaBack",
         [](SceneObject& aPiece) {
             Carries<PrismaBack>()(aPiece);
             // Checked before the next line looks inside the prism for its Prisma part.
             ASSERT_NE(aPiece.Get<PrismaBack>()->prism.Get(), nullptr);
             EXPECT_NE(aPiece.Get<PrismaBack>()->prism->Get<Prisma>(), nullptr);
         }},
        {"Pieces/Finish",
         [](SceneObject& aPiece) {
             Carries<Finish>()(aPiece);
             EXPECT_NE(aPiece.Get<Finish>()->gold.Get(), nullptr);
             // The finish needs one collider to stop the ball and one to notice it. Counting both
             // kinds also catches a duplicate, which a search for a single collider would miss.
             int solid = 0, triggers = 0;
             for (const Platform::Collider* collider : aPiece.GetAll<Platform::Collider>()) {
                 (collider->IsTrigger() ? triggers : solid) += 1;
             }
             EXPECT_EQ(solid, 1);
             EXPECT_EQ(triggers, 1);
         }},
        {"Pieces/Threat", Carries<Threat>(true)},
        {"Pieces/AngryObject", Carries<AngryObject>(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& piece = Place(c.name);
        world.Step();
        c.expect(piece);
        // Keeps this piece's triggers and bodies out of the next one's frame, since they share the
        // origin.
        piece.SetActive(false);
    }
}

}  // namespace
