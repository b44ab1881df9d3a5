#include "platform/scene/Component.h"

#include "platform/routines/Routines.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {

Component::Component(const Component& aOther) : Trackable(aOther), _enabled(aOther._enabled) {}

Component::~Component() {
    MarkDead();
    Lifecycle::Forget(*this);
}

Platform::Transform& Component::Transform() const {
    return _object->Transform();
}

void Component::Enabled(bool aEnabled) {
    if (_enabled == aEnabled) {
        return;
    }
    _enabled = aEnabled;
    if (_object != nullptr) {
        Lifecycle::OnEnabledChanged(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine aRoutine) {
    return Routines::Start(*this, std::move(aRoutine));
}

void Component::StopRoutine(const RoutineHandle& aHandle) {
    std::shared_ptr<RoutineState> state = aHandle.State();
    if (state && state->owner.Get() == this) {
        Routines::Stop(state);
    }
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

}  // namespace Platform
