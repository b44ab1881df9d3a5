#include "gameplay/level/CatapultPoint.h"

#include "platform/resources/TypeBuilder.h"

void CatapultPoint::Describe(Platform::TypeBuilder<CatapultPoint>& aType) {
    aType.Name("CatapultPoint")
        .Field("leftPoint", &CatapultPoint::leftPoint)
        .Field("rightPoint", &CatapultPoint::rightPoint);
}
