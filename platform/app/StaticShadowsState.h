#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Current.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Ref.h"

namespace Platform {

/// The static shadows baked for one runtime: each baked renderer with the mesh it drew
/// before and where it stood, and, for a baked copy, the mesh it was baked from (a clone
/// of a baked object shares the copy and must bake from the original).
struct StaticShadowsState : Current<StaticShadowsState> {
    struct Baked {
        Ref<MeshRenderer> renderer;
        MeshPtr original;
        MeshPtr baked;
        glm::mat4 placement{1.0f};
    };

    std::vector<Baked> baked;
    std::unordered_map<const Mesh*, MeshPtr> originalOf;
};

}  // namespace Platform
