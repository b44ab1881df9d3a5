/*
 * Creates pools and hands out their objects by name. The list of pools and the parent for new ones
 * live in the current PoolState, fetched anew on each access, so nothing is cached here. SetParent
 * affects only pools added afterwards. Lookups scan the list in the order of adding.
 */
#include "framework/pools/KorPool.h"

#include "core/logger/A.h"
#include "framework/pools/PoolState.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvel::Pools {

std::vector<std::shared_ptr<KorPoolContainer>>& KorPool::Pools() {
    return Platform::Current<PoolState>::Get().pools;
}

void KorPool::SetParent(Platform::Transform* aParent) {
    Platform::Current<PoolState>::Get().parent = Platform::Ref<Platform::Transform>(aParent);
}

KorPoolContainer& KorPool::Add(const KorPoolPreset::Item& aSource) {
    const std::string name =
        aSource.templateObject != nullptr ? aSource.templateObject->Root().Name() : "";
    Platform::SceneObject& holder =
        Platform::World::Create(name, Platform::Current<PoolState>::Get().parent.Get());
    // Shared ownership must exist before Fill, because each copy made there takes a pointer to its
    // pool through shared_from_this.
    auto container = std::make_shared<KorPoolContainer>(aSource, &holder.Transform());
    Pools().push_back(container);
    container->Fill();
    return *container;
}

// When two pools have the same name, the one added first is found and the later one is not
// reachable by name.
KorPoolContainer* KorPool::GetContainer(std::string_view aName) {
    for (const auto& pool : Pools()) {
        if (pool->name == aName) {
            return pool.get();
        }
    }
    return nullptr;
}

Platform::SceneObject* KorPool::Get(std::string_view aName) {
    KorPoolContainer* pool = GetContainer(aName);
    if (pool == nullptr) {
        Core::A::Editor::Warning("Can't find the `" + std::string(aName) + "` in the pool!",
                                 "KorPool");
        return nullptr;
    }
    // Null without a warning when the pool is empty and may not grow.
    KorPoolable* poolable = pool->Get();
    return poolable != nullptr ? &poolable->Object() : nullptr;
}

// The object is already active and its extraction callback and event have run before the position
// is set, so handlers see the old placement.
Platform::SceneObject* KorPool::Get(std::string_view aName, const glm::vec3& aPosition) {
    Platform::SceneObject* object = Get(aName);
    if (object != nullptr) {
        object->Transform().Position(aPosition);
    }
    return object;
}

Platform::SceneObject* KorPool::Get(std::string_view aName, const glm::vec3& aPosition,
                                    const glm::quat& aRotation) {
    Platform::SceneObject* object = Get(aName);
    if (object != nullptr) {
        object->Transform().SetPositionAndRotation(aPosition, aRotation);
    }
    return object;
}

std::vector<std::string> KorPool::GetPoolNames() {
    std::vector<std::string> names;
    for (const auto& pool : Pools()) {
        names.push_back(pool->name);
    }
    return names;
}

void KorPool::DebugInfo() {
    for (const auto& pool : Pools()) {
        // The count includes the initial fill: 5 objects at the start and 2 made later are logged
        // as 7.
        if (pool->GrowCount() > 0) {
            Core::A::LogForce(
                "Pool `" + pool->name + "` grew by " + std::to_string(pool->GrowCount()),
                "KorPool");
        }
    }
}

}  // namespace Korvel::Pools
