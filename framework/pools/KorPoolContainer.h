#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/pools/KorPoolPreset.h"
#include "framework/pools/KorPoolable.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Korvel::Pools {

/// One pool: a stack of ready, deactivated copies of a template (last in, first out).
/// Made through `KorPool::Add`; lives for the rest of the run.
class KorPoolContainer : public std::enable_shared_from_this<KorPoolContainer> {
public:
    /// Copies the item's settings. Call `Fill` once the container is shared.
    KorPoolContainer(const KorPoolPreset::Item& aSource, Platform::Transform* aParent);
    /// Creates the item's initial objects.
    void Fill();

    /// The template's name; pools are found by it.
    std::string name;

    /// A new copy of the template, owned by this pool; null (with a warning) when the
    /// template has no `KorPoolable` or there is no template.
    KorPoolable* Populate();
    /// Puts an object on top of the stack (told it returned); a warning for null.
    void Add(KorPoolable* aPoolable);
    /// The top object (told it was extracted), a new one when empty and allowed to grow,
    /// or null.
    KorPoolable* Get();
    template <class T>
    T* Get() {
        KorPoolable* poolable = Get();
        return poolable != nullptr ? poolable->Object().Get<T>() : nullptr;
    }
    /// Whether the top object has a T; an empty pool first makes one, whatever its
    /// growth settings.
    template <class T>
    bool Has() {
        if (Top() == nullptr) {
            Add(Populate());
        }
        const KorPoolable* top = Top();
        return top != nullptr && top->Object().Has<T>();
    }

    [[nodiscard]] int GrowCount() const { return _growCount; }
    /// Objects available now.
    [[nodiscard]] int AvailableCount() const { return _currentIndex + 1; }

private:
    /// The top available object, dropping copies destroyed meanwhile.
    KorPoolable* Top();

    std::vector<Platform::Ref<KorPoolable>> _objects;
    const Platform::SceneObject* _sampleTemplate = nullptr;
    Platform::Ref<Platform::Transform> _parent;
    int _currentIndex = -1;
    int _initialSize = 0;
    bool _isGrow = false;
    bool _isLimitCapactiy = false;
    int _maxCapacity = 0;
    int _growCount = 0;
};

}  // namespace Korvel::Pools
