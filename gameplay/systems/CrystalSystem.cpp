/*
 * Keeps the session's crystal counts in step with the crystals in the engine. Initialize rearms
 * the count for a new level, ExecuteLate then takes the maximum once from the node list, and
 * Execute removes crystals that are ready to break and raises the current count. The _isInit flag
 * links the first two, and the session data is changed before the screen is told.
 */
#include "gameplay/systems/CrystalSystem.h"

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/nodes/LevelNodes.h"
#include "template/game/GameData.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/ingame/InGameController.h"

using Korvel::Core::KorEngine;

namespace {
/// Shows the session's counts on the in-game screen, when there is one.
void ShowCounts(const SessionData& aSession) {
    // The lookup can give null, so the session data holds the counts and the screen just gets a
    // copy.
    if (auto* inGame = Tovrik::MenuController<Tovrik::InGameController>()) {
        inGame->CurrentCrystals(aSession.currentCrystals).MaxCrystals(aSession.maxCrystals);
    }
}
}  // namespace

void CrystalSystem::InjectedMembers(Korvel::Inject::Members<CrystalSystem>& aMembers) {
    aMembers.Field(&CrystalSystem::GameData);
}

void CrystalSystem::AddedToEngine() {
    if (Korvel::Inject::KorInject::Injector() != nullptr) {
        Korvel::Inject::KorInject::Inject(*this);
    }
    _crystalNodes = KorEngine::GetNodes<CrystalNode>();
}

void CrystalSystem::RemovedFromEngine() {
    _crystalNodes.reset();
}

void CrystalSystem::Initialize() {
    _isInit = false;
    // A level without crystals never reaches the late count: start it at 0 of 0 here.
    ::GameData* data = GameData.Get();
    if (data != nullptr && _crystalNodes && _crystalNodes->Count() == 0) {
        data->SessionData.currentCrystals = 0;
        data->SessionData.maxCrystals = 0;
        ShowCounts(data->SessionData);
    }
}

void CrystalSystem::ExecuteLate() {
    ::GameData* data = GameData.Get();
    // An empty list returns before _isInit is set, so the count waits for a later frame in which
    // crystals have joined the engine.
    if (_isInit || data == nullptr || !_crystalNodes || _crystalNodes->Count() == 0) {
        return;
    }
    _isInit = true;
    data->SessionData.currentCrystals = 0;
    data->SessionData.maxCrystals = _crystalNodes->Count();
    ShowCounts(data->SessionData);
}

void CrystalSystem::Execute() {
    ::GameData* data = GameData.Get();
    if (data == nullptr || !_crystalNodes) {
        return;
    }
    // From the end: removing a crystal's entity takes it out of the list being walked.
    for (int i = _crystalNodes->Count() - 1; i >= 0; --i) {
        CrystalNode& crystal = (*_crystalNodes)[i];
        if (!crystal.DestructableObstacle()->isReadyToDemolish) {
            continue;
        }
        // Don't read crystal below this line, as its node leaves the list here. With 5 crystals
        // and two ready in one frame, the current count rises by 2 and the maximum stays 5.
        KorEngine::RemoveEntity(*crystal.Entity());
        data->SessionData.currentCrystals += 1;
        if (auto* inGame = Tovrik::MenuController<Tovrik::InGameController>()) {
            inGame->CurrentCrystals(data->SessionData.currentCrystals);
        }
    }
}
