#include "gameplay/level/TrackEnd.h"

#include "gameplay/level/MainBall.h"
#include "platform/physics/Collider.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

void TrackEnd::OnTriggerEnter(Platform::Collider& aOther) {
    // The ball is known by its component, or by its tag as the finish knows it.
    const Platform::SceneObject& other = aOther.Object();
    if (!other.Has<MainBall>() && !other.CompareTag("Player")) {
        return;
    }
    _reached = true;
    EventReached.Raise();
}

void TrackEnd::Describe(Platform::TypeBuilder<TrackEnd>& aType) {
    aType.Name("TrackEnd");
}
