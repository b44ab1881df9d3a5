#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Korvel::Pools {

/// Adds the pool types content files may name: KorPoolPreset, KorPoolable, KorPoolLoader.
void RegisterPoolTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Korvel::Pools
