#include "platform/scene/CloneContext.h"

#include <algorithm>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneState.h"

namespace Platform {

namespace {
CloneContext*& Scope() {
    return Current<SceneState>::Get().cloneScope;
}
}  // namespace

CloneContext::CloneContext() : _outer(Scope()) {
    Scope() = this;
}

CloneContext::~CloneContext() {
    Scope() = _outer;
}

CloneContext* CloneContext::Current() {
    // Handles are copied outside any runtime too (a test's leftovers): no scope then.
    const SceneState* state = Platform::Current<SceneState>::Find();
    return state != nullptr ? state->cloneScope : nullptr;
}

void CloneContext::Map(const Trackable& aOriginal, Trackable& aClone) {
    _clones[&aOriginal] = &aClone;
}

void CloneContext::Forget(RefBase* aRef) {
    // Temporaries die young: search from the back.
    auto it = std::find(_refs.rbegin(), _refs.rend(), aRef);
    if (it != _refs.rend()) {
        *it = nullptr;
    }
}

void CloneContext::Remap() {
    // Close the scope first so the assignments below are not collected again.
    Scope() = _outer;
    for (RefBase* ref : _refs) {
        if (ref == nullptr) {
            continue;
        }
        auto found = _clones.find(ref->_target);
        if (found != _clones.end()) {
            ref->Assign(found->second);
        }
    }
    _refs.clear();
    Scope() = this;
}

}  // namespace Platform
