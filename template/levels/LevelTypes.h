#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tovrik {

/// Registers the level components and settings assets for content files.
void RegisterLevelTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Tovrik
