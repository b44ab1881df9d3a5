#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tovrik {

/// Registers the screens' components for view templates and scenes.
void RegisterUiTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Tovrik
