/*
 * Keeps the ready copies of one template as a stack in a vector, where _currentIndex marks the top
 * and is -1 when empty. Slots above the top are null and get reused, so the vector does not
 * shrink. An object in use is not referenced here; it finds its way back through its own pointer
 * to the pool.
 */
#include "framework/pools/KorPoolContainer.h"

#include "core/logger/A.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvel::Pools {

KorPoolContainer::KorPoolContainer(const KorPoolPreset::Item& aSource, Platform::Transform* aParent)
    : _parent(aParent),
      _initialSize(aSource.initialSize),
      _isGrow(aSource.isGrow),
      _isLimitCapactiy(aSource.isLimitCapacity),
      _maxCapacity(aSource.maxCapacity) {
    if (aSource.templateObject != nullptr) {
        _sampleTemplate = &aSource.templateObject->Root();
        name = _sampleTemplate->Name();
    }
}

// Kept out of the constructor because Populate calls shared_from_this, which needs an owning
// shared_ptr.
void KorPoolContainer::Fill() {
    for (int i = 0; i < _initialSize; ++i) {
        Add(Populate());
    }
}

KorPoolable* KorPoolContainer::Populate() {
    ++_growCount;
    if (_sampleTemplate == nullptr) {
        Core::A::Editor::Warning("Pool `" + name + "` has no template!", "KorPool");
        return nullptr;
    }
    Platform::SceneObject& copy = Platform::World::Instantiate(*_sampleTemplate, _parent.Get());
    copy.Name(_sampleTemplate->Name());
    auto* poolable = copy.Get<KorPoolable>();
    if (poolable == nullptr) {
        Core::A::Editor::Warning("Object `" + copy.Name() + "` has no KorPoolable component!",
                                 "KorPool");
        return nullptr;
    }
    poolable->Pool(shared_from_this());
    return poolable;
}

void KorPoolContainer::Add(KorPoolable* aPoolable) {
    if (aPoolable == nullptr) {
        Core::A::Editor::Warning("Can't add object into pool because it is null!", "KorPool");
        return;
    }
    // Runs the return handlers before the index moves, so a Get made from them cannot hand out
    // this same object.
    aPoolable->ReturnedToPool();
    ++_currentIndex;
    const auto index = static_cast<std::size_t>(_currentIndex);
    // With 3 slots and one object taken, the index goes from 1 to 2 and slot 2 is refilled; a
    // further object is appended.
    if (index < _objects.size()) {
        _objects[index] = Platform::Ref<KorPoolable>(aPoolable);
    } else {
        _objects.emplace_back(aPoolable);
    }
}

KorPoolable* KorPoolContainer::Top() {
    // A copy destroyed while waiting in the pool is dropped from the stack.
    while (_currentIndex >= 0 &&
           _objects[static_cast<std::size_t>(_currentIndex)].Get() == nullptr) {
        _objects[static_cast<std::size_t>(_currentIndex)] = nullptr;
        --_currentIndex;
    }
    return _currentIndex >= 0 ? _objects[static_cast<std::size_t>(_currentIndex)].Get() : nullptr;
}

KorPoolable* KorPoolContainer::Get() {
    KorPoolable* poolable = Top();
    if (poolable == nullptr) {
        // With 8 initial objects and a maximum of 10, two more can be made; the next call on an
        // empty pool gives null.
        if (!_isGrow || (_isLimitCapactiy && _growCount >= _maxCapacity)) {
            return nullptr;
        }
        poolable = Populate();
        if (poolable == nullptr) {
            return nullptr;
        }
    } else {
        // The slot is released before the extraction handlers run, so they may use the pool again.
        // A newly made object skips the stack altogether.
        _objects[static_cast<std::size_t>(_currentIndex)] = nullptr;
        --_currentIndex;
    }
    poolable->ExtractedFromPool();
    return poolable;
}

}  // namespace Korvel::Pools
