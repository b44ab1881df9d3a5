/*
 * Draws instance ids from the current SceneState's counter and flips the shared Lifetime to dead
 * on destruction.
 */
#include "platform/scene/Trackable.h"

#include "platform/scene/SceneState.h"

namespace Platform {

Trackable::Trackable()
    : _instanceId(Current<SceneState>::Get().nextInstanceId++),
      _life(std::make_shared<Lifetime>()) {}

Trackable::Trackable(const Trackable&) : Trackable() {}

Trackable::~Trackable() {
    _life->alive = false;
}

}  // namespace Platform
