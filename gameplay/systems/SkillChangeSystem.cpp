/*
 * Translates pointer presses, holds and releases into calls on each ball's skill activator.
 * SkillChoice picks the skill, and the activator starts, updates and stops it. The system also
 * listens for balls leaving the list, so the subscription must end before the system does.
 */
#include "gameplay/systems/SkillChangeSystem.h"

#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/skills/SkillChoice.h"
#include "platform/input/Input.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

using Platform::Input;

void SkillChangeSystem::InjectedMembers(Korvel::Inject::Members<SkillChangeSystem>& aMembers) {
    aMembers.Field(&SkillChangeSystem::GameSettings).Field(&SkillChangeSystem::GameData);
}

void SkillChangeSystem::AddedToEngine() {
    // Without a bootstrapper (tools, tests) there is nothing to inject: the choice then
    // loads the settings itself.
    if (Korvel::Inject::KorInject::Injector() != nullptr) {
        Korvel::Inject::KorInject::Inject(*this);
    }
    ReleaseNodes();  // added twice: one subscription
    _mainBallNodes = Korvel::Core::KorEngine::GetNodes<MainBallNode>();
    _mainBallNodes->EventNodeRemoved.Subscribe<&SkillChangeSystem::OnNodeRemoved>(*this);
}

SkillChangeSystem::~SkillChangeSystem() {
    ReleaseNodes();
}

void SkillChangeSystem::RemovedFromEngine() {
    ReleaseNodes();
}

// Can be called repeatedly: once the list is dropped, the null test makes further calls do
// nothing.
void SkillChangeSystem::ReleaseNodes() {
    if (_mainBallNodes) {
        // The handler is built again from the same method and object as in AddedToEngine, so that
        // it matches the one subscribed there.
        _mainBallNodes->EventNodeRemoved.Unsubscribe(
            decltype(_mainBallNodes->EventNodeRemoved)::Handler::Bind<
                &SkillChangeSystem::OnNodeRemoved>(*this));
    }
    _mainBallNodes.reset();
}

void SkillChangeSystem::Execute() {
    if (!_mainBallNodes) {
        return;
    }
    for (MainBallNode& ball : *_mainBallNodes) {
        UpdateBall(ball);
    }
}

// The steps run in the order press, hold, release, update, so a press and release seen in the same
// frame are both handled.
void SkillChangeSystem::UpdateBall(MainBallNode& aBall) {
    SkillActivator& activator = *aBall.SkillActivator();
    if (Input::PointerDown()) {
        SkillChoice::Choose(aBall, GameSettings.Get(), GameData.Get());
        activator.isDirty = false;
        activator.RefreshSkill();
    }
    if (Input::PointerHeld()) {
        if (activator.IsLookingForOtherSkill()) {
            SkillChoice::Choose(aBall, GameSettings.Get(), GameData.Get());
            activator.isDirty = false;
        }
        // While isDirty is set, holding the pointer doesn't start the skill; a press, a new choice
        // or a release clears it.
        if (!activator.isDirty) {
            activator.StartSkill();
        }
    }
    if (Input::PointerUp()) {
        activator.isDirty = false;
        activator.StopSkill();
        activator.RefreshSkill();
    }
    // Asked after the pointer steps, so the update goes by the state they leave behind.
    if (activator.IsSkillActvie()) {
        activator.UpdateSkill();
    }
}

// A ball that leaves the list is no longer visited by Execute and would miss its release, so its
// skill is stopped here.
void SkillChangeSystem::OnNodeRemoved(MainBallNode& aBall) {
    aBall.SkillActivator()->StopSkill();
}
