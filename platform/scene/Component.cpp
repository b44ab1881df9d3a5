#include "platform/scene/Component.h"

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

}  // namespace Platform
