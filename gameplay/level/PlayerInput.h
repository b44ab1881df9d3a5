#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// A pointer movement held by level objects; no system reads it.
class PlayerInput final : public Platform::Component {
public:
    glm::vec3 delta{0.0f};

    static void Describe(Platform::TypeBuilder<PlayerInput>& aType);
};
