#include "platform/scene/CloneContext.h"

#include <algorithm>

#include "platform/scene/Ref.h"

namespace Platform {

namespace {
CloneContext* g_current = nullptr;
}

CloneContext::CloneContext() : _outer(g_current) {
    g_current = this;
}

CloneContext::~CloneContext() {
    g_current = _outer;
}

CloneContext* CloneContext::Current() {
    return g_current;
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
    g_current = _outer;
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
    g_current = this;
}

}  // namespace Platform
