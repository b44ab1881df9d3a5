#pragma once

namespace Platform {
class ComponentRegistry;
}

/// Registers the game-data components and settings assets for content files.
void RegisterGameDataTypes(Platform::ComponentRegistry& aRegistry);
