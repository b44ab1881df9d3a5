#pragma once

namespace Platform {
class ComponentRegistry;
}

/// Adds every gameplay component type to the registry, so scene and template files can
/// name them.
void RegisterGameplayTypes(Platform::ComponentRegistry& aRegistry);
