#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tovrik {

/// Registers the services' components (`RemoteConfig`, the decisions, `StatsWrapper`,
/// `AdWrapper`) and settings assets (`StatsSettings`, `BuildVersion`, `AdSettings`).
void RegisterServiceTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Tovrik
