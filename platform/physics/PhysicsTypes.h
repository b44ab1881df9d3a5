#pragma once

namespace Platform {

class ComponentRegistry;

/// Registers the bodies, colliders and joints for scene and template files.
void RegisterPhysicsTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
