#pragma once

namespace Platform {
class ComponentRegistry;
}

/// Registers the game-data components and settings assets, the bootstrapper and
/// `FakeGame` for content files.
void RegisterGameDataTypes(Platform::ComponentRegistry& aRegistry);
