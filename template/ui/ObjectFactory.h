#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace Platform {
class Transform;
}

namespace Tovrik {

/// Makes views and other UI pieces from named templates.
class ObjectFactory {
public:
    /// Instantiates the template `aPath`, puts it under `aParent` (when given) without
    /// keeping its world position, and returns the T on its root, or else the first T
    /// among its children (inactive ones too). A template that cannot be made is reported
    /// through `A::Assert` ("Can't create `path` prefab.") and gives null; so does a copy
    /// without a T, which is then destroyed.
    template <class T>
    [[nodiscard]] static T* Create(std::string_view aPath, Platform::Transform* aParent = nullptr) {
        Platform::SceneObject* object = Instantiate(aPath, aParent);
        if (object == nullptr) {
            return nullptr;
        }
        if (T* found = object->Get<T>()) {
            return found;
        }
        if (T* found = object->GetInChildren<T>(true)) {
            return found;
        }
        ReportMissing(*object, aPath);
        return nullptr;
    }

private:
    static Platform::SceneObject* Instantiate(std::string_view aPath, Platform::Transform* aParent);
    static void ReportMissing(Platform::SceneObject& aObject, std::string_view aPath);
};

}  // namespace Tovrik
