/*
 * Looks for missing catapult anchors in two places: a check registered with the type description
 * returns the problem as text, and Awake logs an error for a live catapult. Neither stops the
 * catapult from existing.
 */
#include "gameplay/level/CatapultPoint.h"

#include <string>

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

void CatapultPoint::Awake() {
    if (!leftPoint || !rightPoint) {
        // Names one anchor only, the left one first: with both missing, the message mentions just
        // leftPoint.
        Korvel::Core::A::Error("Catapult `" + Object().Name() + "` lacks its " +
                                   (!leftPoint ? "leftPoint" : "rightPoint") +
                                   " anchor; its band ends at the catapult itself.",
                               "[CatapultPoint]", &Object());
    }
}

namespace {
/// The bands run from the ball to the two anchors: content must name both.
std::string CatapultProblem(const CatapultPoint& aCatapult) {
    // Handled first, so that the next case can be sure exactly one anchor is missing and name it.
    if (!aCatapult.leftPoint && !aCatapult.rightPoint) {
        return "a CatapultPoint needs its two anchors, leftPoint and rightPoint; it has neither";
    }
    if (!aCatapult.leftPoint || !aCatapult.rightPoint) {
        return std::string("a CatapultPoint needs its two anchors; it has no ") +
               (!aCatapult.leftPoint ? "leftPoint" : "rightPoint");
    }
    return {};
}
}  // namespace

void CatapultPoint::Describe(Platform::TypeBuilder<CatapultPoint>& aType) {
    aType.Name("CatapultPoint")
        .Field("leftPoint", &CatapultPoint::leftPoint)
        .Field("rightPoint", &CatapultPoint::rightPoint)
        .Check(&CatapultProblem);
}
