#include "gameplay/level/BallStarter.h"

#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"

void BallStarter::Release() {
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
