/*
 * Handles a component's storage, cloning, enabled switch and destruction. `Clone` asks the
 * installed cloner first and falls back on the kind's own copy, then carries over the switch and
 * calls `OnCloned`. Switch changes and destruction are passed on to `Lifecycle`.
 */
#include "platform/scene/Component.h"

#include <typeinfo>

#include "platform/base/Diagnostics.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {

namespace {
Component::KindCloner g_kindCloner = nullptr;
}

void* Component::operator new(std::size_t aSize) {
    // `operator delete` must get this same size, as `Free` uses it to choose between heap and
    // slab.
    return aSize > ComponentSlab::MAX_SLOT ? ::operator new(aSize)
                                           : ComponentSlab::OfSize(aSize).Allocate();
}

void Component::operator delete(void* aPointer, std::size_t aSize) noexcept {
    ComponentSlab::Free(aPointer, aSize);
}

// Only the base is passed on; the other members take their defaults, so the copy starts detached.
Component::Component(const Component& aOther) : Trackable(aOther) {}

void Component::UseKindCloner(KindCloner aCloner) {
    g_kindCloner = aCloner;
}

std::unique_ptr<Component> Component::Clone() const {
    std::unique_ptr<Component> copy = g_kindCloner != nullptr ? g_kindCloner(*this) : nullptr;
    if (copy == nullptr) {
        copy = CloneUndescribed();
    }
    if (copy == nullptr) {
        const char* object = _object != nullptr ? _object->Name().c_str() : "no object";
        Diagnostics::Error(std::string("a component of kind `") + typeid(*this).name() + "` on `" +
                           object + "` cannot be cloned: its kind is neither registered nor " +
                           "Cloneable; the copy goes without it");
        return nullptr;
    }
    copy->_enabled = _enabled;
    copy->OnCloned(*this);
    return copy;
}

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
    // Stored before the call, so `Lifecycle` sees the new value; a detached component only stores
    // it.
    _enabled = aEnabled;
    if (_object != nullptr) {
        Lifecycle::OnEnabledChanged(*this);
    }
}

}  // namespace Platform
