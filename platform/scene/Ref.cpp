/*
 * Copies, moves and destroys the untyped weak handle, and reports its address to the clone in
 * progress, if there is one. Each copy or move of a set handle registers the new one, and the
 * destructor withdraws it, so that the context can drop handles that are gone.
 */
#include "platform/scene/Ref.h"

#include "platform/scene/CloneContext.h"

namespace Platform {

RefBase::RefBase(const RefBase& aOther) : _target(aOther._target), _life(aOther._life) {
    RegisterWithClone();
}

RefBase::RefBase(RefBase&& aOther) noexcept
    : _target(aOther._target), _life(std::move(aOther._life)) {
    aOther._target = nullptr;
    RegisterWithClone();
}

RefBase& RefBase::operator=(const RefBase& aOther) {
    _target = aOther._target;
    _life = aOther._life;
    RegisterWithClone();
    return *this;
}

RefBase& RefBase::operator=(RefBase&& aOther) noexcept {
    _target = aOther._target;
    _life = std::move(aOther._life);
    aOther._target = nullptr;
    RegisterWithClone();
    return *this;
}

RefBase::~RefBase() {
    if (CloneContext* context = CloneContext::Current()) {
        context->Forget(this);
    }
}

// Does not register with a clone; only copies and moves do.
void RefBase::Assign(const Trackable* aTarget) {
    _target = const_cast<Trackable*>(aTarget);
    _life = aTarget ? aTarget->Life() : nullptr;
}

void RefBase::RegisterWithClone() {
    if (_target == nullptr) {
        return;
    }
    if (CloneContext* context = CloneContext::Current()) {
        context->Remember(this);
    }
}

}  // namespace Platform
