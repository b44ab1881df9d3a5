#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pools/KorPoolContainer.h"
#include "framework/utils/KorEnum.h"

namespace Korvel::Pools {

/// The pools of the run, found by their template's name. Class-level facade over the
/// current `FrameworkRuntime`; main thread only.
class KorPool {
public:
    /// Where new pool containers are placed.
    static void SetParent(Platform::Transform* aParent);
    /// A pool for the item: an empty object named like the template holds its copies.
    static KorPoolContainer& Add(const KorPoolPreset::Item& aSource);

    /// An object from the first pool of that name (active), or null; a missing pool is
    /// an editor warning.
    static Platform::SceneObject* Get(std::string_view aName);
    static Platform::SceneObject* Get(std::string_view aName, const glm::vec3& aPosition);
    static Platform::SceneObject* Get(std::string_view aName, const glm::vec3& aPosition,
                                      const glm::quat& aRotation);
    template <class T, class... Placement>
    static T* Get(std::string_view aName, const Placement&... aPlacement) {
        Platform::SceneObject* object = Get(aName, aPlacement...);
        return object != nullptr ? object->Get<T>() : nullptr;
    }
    /// The same with an enumeration value's name as the pool name.
    template <Utils::KorDescribedEnum E, class... Placement>
    static Platform::SceneObject* Get(E aEnumName, const Placement&... aPlacement) {
        return Get(Utils::KorEnum<E>::Name(aEnumName), aPlacement...);
    }
    template <class T, Utils::KorDescribedEnum E, class... Placement>
    static T* Get(E aEnumName, const Placement&... aPlacement) {
        return Get<T>(Utils::KorEnum<E>::Name(aEnumName), aPlacement...);
    }

    [[nodiscard]] static KorPoolContainer* GetContainer(std::string_view aName);
    [[nodiscard]] static std::vector<std::string> GetPoolNames();
    /// Names of the pools whose top available object has a T.
    template <class T>
    [[nodiscard]] static std::vector<std::string> GetPoolNames() {
        std::vector<std::string> names;
        for (const auto& pool : Pools()) {
            if (pool->template Has<T>()) {
                names.push_back(pool->name);
            }
        }
        return names;
    }
    /// Logs, for every pool that created objects, "Pool `name` grew by N".
    static void DebugInfo();

private:
    static std::vector<std::shared_ptr<KorPoolContainer>>& Pools();
};

}  // namespace Korvel::Pools
