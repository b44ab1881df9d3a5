#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Korvel::Filters {

/// Adds the filter types content files may name: the nine screen filters, the shock-wave
/// filter and its preset, and the disintegration effect.
void RegisterFilterTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Korvel::Filters
