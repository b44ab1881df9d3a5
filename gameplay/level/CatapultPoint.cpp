#include "gameplay/level/CatapultPoint.h"

#include <string>

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

void CatapultPoint::Awake() {
    if (!leftPoint || !rightPoint) {
        Korvel::Core::A::Error("Catapult `" + Object().Name() + "` lacks its " +
                                   (!leftPoint ? "leftPoint" : "rightPoint") +
                                   " anchor; its band ends at the catapult itself.",
                               "[CatapultPoint]", &Object());
    }
}

void CatapultPoint::Describe(Platform::TypeBuilder<CatapultPoint>& aType) {
    aType.Name("CatapultPoint")
        .Field("leftPoint", &CatapultPoint::leftPoint)
        .Field("rightPoint", &CatapultPoint::rightPoint);
}
