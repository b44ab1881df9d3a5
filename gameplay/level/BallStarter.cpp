#include "gameplay/level/BallStarter.h"

#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelReload.h"
#include "gameplay/level/LevelScreens.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "template/game/GameData.h"

void BallStarter::Awake() {
    _holding = true;
    Platform::Physics::AutoSimulation(false);
}

void BallStarter::Update() {
    const Platform::Rigidbody* rolling = ball.Get();
    if (!_fallHeight || _fallen || rolling == nullptr || rolling->Position().y >= *_fallHeight) {
        return;
    }
    _fallen = true;
    const Platform::Ref<LevelScreens> screens = LevelScreens::Find();
    if (LevelScreens* shown = screens.Get()) {
        ::GameData* data = Platform::World::FindFirst<::GameData>();
        shown->HideInGame();
        shown->ReportLevelFailed(data != nullptr ? data->SavedData().levelNumber : 0);
    }
    ReloadLevelBehindCover(screens);
}

void BallStarter::OnDestroy() {
    // A level left before its start (a reload, another level) does not keep the world
    // still for whatever comes next.
    if (_holding) {
        _holding = false;
        Platform::Physics::AutoSimulation(true);
    }
}

void BallStarter::Release() {
    // The level's physics runs from here, its steps counted from now: a level plays the
    // same however long its start screen waited for the touch.
    if (_holding) {
        _holding = false;
        Platform::Physics::AutoSimulation(true);
    }
    Platform::Time::RestartFixedSteps();
    // Measured now, when generated track pieces exist and nothing moves yet.
    if (const Platform::Rigidbody* released = ball.Get()) {
        _fallHeight = LowestStaticPoint().value_or(released->Position().y) - FALL_MARGIN;
    }
    for (const auto* body : {&ball, &leftCylinder, &rightCylinder}) {
        if (Platform::Rigidbody* live = body->Get()) {
            live->UseGravity(true);
        }
    }
}

void BallStarter::Describe(Platform::TypeBuilder<BallStarter>& aType) {
    aType.Name("BallStarter")
        .Field("ball", &BallStarter::ball)
        .Field("leftCylinder", &BallStarter::leftCylinder)
        .Field("rightCylinder", &BallStarter::rightCylinder);
}
