/*
 * Puts a ball with an animated face into a stepped world and checks the two animator parameters
 * that drive the face: the float "Blend", which grows with speed, and the integer "State", which
 * holds the mood. FacedBall must run first, because it sets the animator that State() and the
 * tests read. Marked then places the objects that call up a mood, and each world step lets the
 * registered systems write the parameters again. The later tests cover precedence, the strict
 * distance limits, and a ball that is no longer registered.
 */
#include "gameplay/systems/EmotionSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Markers.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

class EmotionTest : public GameplayTest {
protected:
    /// A weightless ball at `aAt` with the shipped face.
    Ball FacedBall(const glm::vec3& aAt) {
        Ball ball = MakeBall(aAt, false);
        // The ball is taken out and registered again below, so that the engine takes in the entity
        // with its SmileEmotions already attached and its animator set.
        KorEngine::RemoveEntity(*ball.object->Get<Korvel::Core::KorEntity>());
        auto* face = Platform::Resources::Load<Platform::AnimatorControllerAsset>("Figures/Face");
        if (face == nullptr) {
            // This throws because a fatal gtest assertion can only be used in a function that
            // returns void, and this one returns the ball.
            throw std::runtime_error("the face controller Figures/Face did not load");
        }
        animator = &Create("Face", &ball.object->Transform())
                        .AddComponent<Platform::Animator>(face->controller);
        ball.object->AddComponent<SmileEmotions>().animator = animator;
        KorEngine::AddEntity(*ball.object);
        return ball;
    }
    /// A level object at `aAt` carrying the marker `T`, registered with the engine.
    template <class T>
    Platform::SceneObject& Marked(const glm::vec3& aAt) {
        Platform::SceneObject& object = Create("Marked");
        object.Transform().Position(aAt);
        object.AddComponent<Korvel::Core::KorEntity>();
        object.AddComponent<T>();
        // A crystal gets an obstacle component besides its marker, before the entity is
        // registered; the other markers stand alone.
        if constexpr (std::is_same_v<T, Crystal>) {
            object.AddComponent<DestructableObstacle>();
        }
        KorEngine::AddEntity(object);
        return object;
    }
    [[nodiscard]] int State() const { return animator->GetInteger("State"); }

    // Null until FacedBall has run, so State() must not be called before it.
    Platform::Animator* animator = nullptr;
};

// The whole velocity counts, whatever its direction, at 1.15 per unit of speed: 2 gives 2.3, and
// (0, -0.6, 0.8) has length 1 and gives 1.15.
TEST_F(EmotionTest, TheSmileBroadensWithSpeed) {
    Ball ball = FacedBall({0, 0, 0});
    ball.body->Velocity({2, 0, 0});
    world.Step();
    EXPECT_NEAR(animator->GetFloat("Blend"), 2.3f, 1e-4f);
    ball.body->Velocity({0, -0.6f, 0.8f});
    world.Step();
    EXPECT_NEAR(animator->GetFloat("Blend"), 1.15f, 1e-4f);
}

// The earlier objects stay in range while each new one is added, so every check pits the new mood
// against those already there.
TEST_F(EmotionTest, MoodsTakePrecedenceByKind) {
    (void)FacedBall({0, 0, 0});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::NONE);
    Marked<Threat>({2, 0, 0});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::THREAT);
    Marked<Crystal>({0, 0.5f, 0});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::CRYSTAL) << "a crystal wins over a threat";
    Marked<AngryObject>({0, 0, 0.7f});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::ANGRY) << "an angry object wins over both";
    // Each animator state is the mood's face.
    world.Step();
    // State was already ANGRY after the step before; the name is read one step later, when the
    // animator has had time to follow the parameter.
    EXPECT_EQ(animator->CurrentStateName(), "Angry");
}

TEST_F(EmotionTest, EveryDistanceIsStrict) {
    enum class Kind { Threat, Crystal, Angry };
    struct Case {
        Kind kind;
        glm::vec3 offset;
        int mood;
    };
    // The limits are 3, 1 and 0.8. Each kind is tried exactly on its limit, which gives no mood,
    // and then 0.01 inside it, along differing axes and signs.
    const Case cases[] = {
        {Kind::Threat, {3, 0, 0}, SmileEmotions::NONE},
        {Kind::Threat, {0, -2.99f, 0}, SmileEmotions::THREAT},
        {Kind::Crystal, {1, 0, 0}, SmileEmotions::NONE},
        {Kind::Crystal, {0, 0, 0.99f}, SmileEmotions::CRYSTAL},
        {Kind::Angry, {0.8f, 0, 0}, SmileEmotions::NONE},
        {Kind::Angry, {0.79f, 0, 0}, SmileEmotions::ANGRY},
    };
    (void)FacedBall({0, 0, 0});
    for (const Case& c : cases) {
        Platform::SceneObject& marked = c.kind == Kind::Threat  ? Marked<Threat>(c.offset)
                                        : c.kind == Kind::Crystal ? Marked<Crystal>(c.offset)
                                                                  : Marked<AngryObject>(c.offset);
        world.Step();
        EXPECT_EQ(State(), c.mood) << static_cast<int>(c.kind) << " at " << c.offset.x << " "
                                   << c.offset.y << " " << c.offset.z;
        // Each case must start with nothing in range. If the threat at 2.99 stayed, the crystal
        // case at exactly 1 would read THREAT instead of NONE.
        KorEngine::RemoveEntity(*marked.Get<Korvel::Core::KorEntity>());
        marked.SetActive(false);
    }
}

TEST_F(EmotionTest, TheDemolishShellWinsOverEveryMood) {
    MakeGlass({6, 0, 0});
    Ball ball = FacedBall({0, 0, 0});
    Marked<AngryObject>({0, 0.5f, 0});
    ball.body->Velocity({2, 0, 0});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::ANGRY);
    Press();
    ASSERT_TRUE(StepUntil([&] { return ball.demolish->IsActive(); }));
    // The face is written before skills are changed within a frame, so a shell that has just
    // become active shows in the mood one step later.
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::DEMOLISH);
}

TEST_F(EmotionTest, AnEnemyIsAThreat) {
    (void)FacedBall({0, 0, 0});
    Platform::SceneObject* enemy = Platform::Resources::Instantiate("Pieces/Enemy", &level->Transform());
    ASSERT_NE(enemy, nullptr);
    // The distance is the root of 4 + 0.25 + 1, about 2.29, which is inside the threat limit of 3.
    // No marker is added here, so the mood has to come from the piece itself.
    enemy->Transform().Position({2, -0.5f, 1});
    KorEngine::AddEntity(*enemy);
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::THREAT);
}

TEST_F(EmotionTest, TheFaceKeepsItsLastLookOnceTheBallHasLeft) {
    Ball ball = FacedBall({0, 0, 0});
    Marked<Threat>({1, 0, 0});
    ball.body->Velocity({3, 0, 0});
    world.Step();
    EXPECT_EQ(State(), SmileEmotions::THREAT);
    const float blend = animator->GetFloat("Blend");
    KorEngine::RemoveEntity(*ball.object->Get<Korvel::Core::KorEntity>());  // the grill
    ball.body->Velocity({0, 0, 0});
    // A face still being updated would now show no mood and a blend of 0, since the ball stands
    // still far from the threat. Both values staying put proves that nothing writes them, which is
    // why the blend is compared exactly.
    ball.body->Position({50, 0, 0});
    world.Step(5);
    EXPECT_EQ(State(), SmileEmotions::THREAT);
    EXPECT_EQ(animator->GetFloat("Blend"), blend);
}

}  // namespace
