#pragma once

namespace Platform {

/// Surface response of a collider, shared between colliders like any asset. Two touching
/// surfaces use the average of their values.
struct PhysicsMaterial {
    float friction = 0.6f;
    /// 0 = no bounce, 1 = no energy lost.
    float bounciness = 0.0f;
};

}  // namespace Platform
