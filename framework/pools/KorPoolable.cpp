/*
 * Lets a pooled object return itself and tells listeners when it leaves or enters its pool.
 * ReturnToPool passes the object to the container, which calls ReturnedToPool in turn.
 */
#include "framework/pools/KorPoolable.h"

#include "core/logger/A.h"
#include "framework/pools/KorPoolContainer.h"
#include "platform/scene/SceneObject.h"

namespace Korvel::Pools {

KorPoolable& KorPoolable::ReturnToPool() {
    // The pool is held weakly, so locking also covers one that no longer exists.
    if (auto pool = _pool.lock()) {
        pool->Add(this);
    } else {
        Core::A::Editor::Warning("Object `" + Object().Name() +
                                 "` is not polled and trying to returning to the pool.");
    }
    return *this;
}

KorPoolable& KorPoolable::OnExtracted(PoolableDelegate aCallback) {
    _extractedCallback = std::move(aCallback);
    return *this;
}

KorPoolable& KorPoolable::OnReturned(PoolableDelegate aCallback) {
    _returnedCallback = std::move(aCallback);
    return *this;
}

void KorPoolable::ExtractedFromPool() {
    if (_extractedCallback) {
        // Moved out first, so the callback may register the next one.
        auto callback = std::move(_extractedCallback);
        _extractedCallback = nullptr;
        callback();
    }
    EventExtractedFromPool.Raise();
    // Activated last: handlers still see the object inactive.
    Object().SetActive(true);
}

void KorPoolable::ReturnedToPool() {
    if (_returnedCallback) {
        auto callback = std::move(_returnedCallback);
        _returnedCallback = nullptr;
        callback();
    }
    EventPlacedToPool.Raise();
    // Deactivated last, so the return handlers run before the object is switched off.
    Object().SetActive(false);
}

}  // namespace Korvel::Pools
