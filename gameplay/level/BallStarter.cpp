#include "gameplay/level/BallStarter.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/time/Time.h"

void BallStarter::Awake() {
    _holding = true;
    Platform::Physics::AutoSimulation(false);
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
