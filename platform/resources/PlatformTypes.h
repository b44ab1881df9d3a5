#pragma once

namespace Platform {

class ComponentRegistry;

/// Registers every platform component and settings-asset type content files may name.
/// Each platform module adds its own `RegisterXTypes(aRegistry)` call here; start-up
/// calls this once, then the core's, framework's and game's registrations.
void RegisterPlatformTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
