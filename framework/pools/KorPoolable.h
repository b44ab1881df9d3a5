#pragma once

#include <functional>
#include <memory>

#include "core/engine/Event.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Component.h"

namespace Korvel::Pools {

class KorPoolContainer;

/// Carried by every pooled object: knows its pool and goes back to it instead of being
/// destroyed. A copy made by `Instantiate` belongs to no pool until a pool takes it.
class KorPoolable : public Platform::Component {
public:
    using PoolableDelegate = std::function<void()>;

    KorPoolable() = default;

    Korvel::Event<> EventExtractedFromPool;
    Korvel::Event<> EventPlacedToPool;

    /// Back on top of its pool's stack (deactivated); a warning without a pool.
    KorPoolable& ReturnToPool();
    /// One-shot callbacks for the next extraction and return.
    KorPoolable& OnExtracted(PoolableDelegate aCallback);
    KorPoolable& OnReturned(PoolableDelegate aCallback);

    /// Calls and clears the extracted callback, raises the event, activates the object.
    void ExtractedFromPool();
    /// Calls and clears the returned callback, raises the event, deactivates the object.
    void ReturnedToPool();

    /// The owning pool; null for none (and once the object is destroyed).
    [[nodiscard]] KorPoolContainer* Pool() const { return _pool.lock().get(); }
    void Pool(const std::shared_ptr<KorPoolContainer>& aPool) { _pool = aPool; }

    void OnDestroy() override { _pool.reset(); }

    static void Describe(Platform::TypeBuilder<KorPoolable>& aType) { aType.Name("KorPoolable"); }

private:
    PoolableDelegate _extractedCallback;
    PoolableDelegate _returnedCallback;
    std::weak_ptr<KorPoolContainer> _pool;
};

}  // namespace Korvel::Pools
