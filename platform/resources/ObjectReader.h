#pragma once

#include <memory>

#include "platform/resources/Json.h"

namespace Platform {

class ComponentRegistry;
class ReadContext;
class SceneObject;

/// Builds object trees from their JSON form (see assets/README.md): name, tag, layer,
/// active flag, transform, components with field values, children, and template
/// instances with overrides. The trees are detached (no scene, never alive) until the
/// caller places them. Throws `ContentError`; a failed tree is thrown away whole.
class ObjectReader {
public:
    ObjectReader(ReadContext& aContext, const ComponentRegistry& aRegistry);

    [[nodiscard]] std::unique_ptr<SceneObject> Read(const Json& aObject);

private:
    std::unique_ptr<SceneObject> ReadAt(const Json& aObject, int aDepth);
    std::unique_ptr<SceneObject> StartInstance(const Json& aObject);
    void ReadHeader(const Json& aObject, SceneObject& aTarget);
    void ReadTransform(const Json& aTransform, SceneObject& aTarget);
    void ReadOverrides(const Json& aOverrides, SceneObject& aInstance);
    void ReadComponents(const Json& aComponents, SceneObject& aTarget);
    void ReadChildren(const Json& aChildren, SceneObject& aTarget, int aDepth);
    void DeferChecks(SceneObject& aObject, bool aWithDescendants);

    ReadContext& _context;
    const ComponentRegistry& _registry;
};

/// Refuses members of `aObject` not in `aAllowed` (a typo must not pass silently).
void CheckMembers(const Json& aObject, std::initializer_list<std::string_view> aAllowed,
                  const char* aWhat, ReadContext& aContext);

}  // namespace Platform
