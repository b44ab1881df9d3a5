#pragma once

#include <optional>

/// The lowest point of every solid collider that does not move on its own (static, or
/// on a kinematic body), in world space; nothing when there is none. A level's floor.
[[nodiscard]] std::optional<float> LowestStaticPoint();
