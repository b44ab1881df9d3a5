/*
 * Backs the header's `Create<T>`: `Instantiate` makes and parents the copy, and `ReportMissing`
 * deals with a copy in which no T was found.
 */
#include "template/ui/ObjectFactory.h"

#include <string>

#include "core/logger/A.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Tovrik {

Platform::SceneObject* ObjectFactory::Instantiate(std::string_view aPath,
                                                  Platform::Transform* aParent) {
    Platform::SceneObject* object = Platform::Resources::Instantiate(aPath);
    // `Assert` reports when its condition is true, so the condition names the failure. The null
    // test below is still needed.
    Korvel::Core::A::Assert(object == nullptr,
                            "Can't create `" + std::string(aPath) + "` prefab.");
    if (object != nullptr && aParent != nullptr) {
        object->Transform().SetParent(aParent, false);
    }
    return object;
}

void ObjectFactory::ReportMissing(Platform::SceneObject& aObject, std::string_view aPath) {
    Korvel::Core::A::Assert(true, "The `" + std::string(aPath) +
                                      "` prefab has no component of the kind asked for.");
    // `Create` returns null after this, so its caller gets no pointer through which to remove the
    // copy.
    Platform::World::Destroy(aObject);
}

}  // namespace Tovrik
