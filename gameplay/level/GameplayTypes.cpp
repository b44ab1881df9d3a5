/*
 * Fills the component registry with the gameplay types and binds one animation event. The work is
 * two chained lists, one for classes in the global namespace and one for those in Tovrik, followed
 * by the booster's event binding. Classes such as Finish, Grill and Enemy keep their names and
 * authored fields in their own static Describe methods, so the lists here hold types alone.
 */
#include "gameplay/level/GameplayTypes.h"

#include "gameplay/level/BallGrilling.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/Booster.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/level/ConstrainController.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/EnemyTriggers.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/Game.h"
#include "gameplay/level/GemRotator.h"
#include "gameplay/level/GemTrigger.h"
#include "gameplay/level/Grill.h"
#include "gameplay/level/HintTrigger.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/Magnet.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/PlayerInput.h"
#include "gameplay/level/Prisma.h"
#include "gameplay/level/RagdollStandIn.h"
#include "gameplay/level/RaycastPlane.h"
#include "gameplay/level/RopePoint.h"
#include "gameplay/level/SandboxLevel.h"
#include "gameplay/level/SpeedFixTrigger.h"
#include "gameplay/level/TimeScale.h"
#include "gameplay/level/TrackEnd.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/visuals/FluidRendererSetup.h"
#include "gameplay/visuals/KeepUpright.h"
#include "gameplay/visuals/LandingSquash.h"
#include "gameplay/visuals/MaterialsSetup.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/render/AnimationEvents.h"
#include "platform/resources/ComponentRegistry.h"

// GameplayRuntime calls this from its constructor with the shared registry. The component lists go
// to the registry passed in, but the animation event is bound through a static call that does not
// take `aRegistry`, so handing in another registry does not redirect that binding.
void RegisterGameplayTypes(Platform::ComponentRegistry& aRegistry) {
    // Each AddComponent result takes the next call, so the whole list is one statement. A new
    // component needs both its entry here and the header that declares it. One header can supply
    // several entries: EnemyTriggers.h declares the head, hammer, attack and action triggers.
    aRegistry.AddComponent<MainBall>()
        .AddComponent<SkillActivator>()
        .AddComponent<ClamberSkill>()
        .AddComponent<DemolishSkill>()
        .AddComponent<RopeSkill>()
        .AddComponent<RopePoint>()
        .AddComponent<RopeCenter>()
        .AddComponent<RopeGear>()
        .AddComponent<CatapultSkill>()
        .AddComponent<CatapultPoint>()
        .AddComponent<BallGrilling>()
        .AddComponent<SmileEmotions>()
        .AddComponent<FluidRendererSetup>()
        .AddComponent<KeepUpright>()
        .AddComponent<LandingSquash>()
        .AddComponent<MaterialsSetup>()
        .AddComponent<PlayerInput>()
        .AddComponent<BallStarter>()
        .AddComponent<StarterPlate>()
        .AddComponent<StarterRing>()
        .AddComponent<RaycastPlane>()
        .AddComponent<ConstrainController>()
        .AddComponent<TimeScale>()
        .AddComponent<SpeedFixTrigger>()
        .AddComponent<HintTrigger>()
        .AddComponent<CurveSpeedFixer>()
        .AddComponent<JumpCapsule>()
        .AddComponent<Glass>()
        .AddComponent<Crystal>()
        .AddComponent<DestructableObstacle>()
        .AddComponent<CrystalGem>()
        .AddComponent<Enemy>()
        .AddComponent<EnemyHeadTrigger>()
        .AddComponent<EnemyHammerTrigger>()
        .AddComponent<EnemyAttackTrigger>()
        .AddComponent<ActionTrigger>()
        .AddComponent<RagdollStandIn>()
        .AddComponent<Grill>()
        .AddComponent<Booster>()
        .AddComponent<ForceBooster>()
        .AddComponent<GravityTrigger>()
        .AddComponent<Magnet>()
        .AddComponent<Prisma>()
        .AddComponent<PrismaBack>()
        .AddComponent<Finish>()
        .AddComponent<Threat>()
        .AddComponent<AngryObject>()
        .AddComponent<Game>()
        .AddComponent<TrackEnd>()
        .AddComponent<SandboxLevel>();
    // These two classes live in the Tovrik namespace and are named with it. In the event binding
    // that follows, the event name is a string separate from the method pointer, so renaming the
    // method in code leaves the event name as it was.
    aRegistry.AddComponent<Tovrik::GemRotator>().AddComponent<Tovrik::GemTrigger>();
    // The booster's animation kicks the ball at its kick frame.
    Platform::AnimationEvents::Register<Booster>("AddForce", &Booster::AddForce);
}
