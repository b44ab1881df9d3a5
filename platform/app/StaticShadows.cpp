#include "platform/app/StaticShadows.h"

#include <algorithm>

#include "platform/app/StaticShadowsState.h"
#include "platform/fx/BreakableBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LiveList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

StaticShadowsState& S() {
    return Current<StaticShadowsState>::Get();
}

/// The strongest live directional light; null without one.
const Light* KeyLight() {
    const Light* key = nullptr;
    for (const Light* light : LiveList<Light>::All()) {
        if (light->type == Light::Type::Directional && light->IsActiveAndEnabled() &&
            (key == nullptr || light->intensity > key->intensity)) {
            key = light;
        }
    }
    return key;
}

/// Whether an object stays where it is for the level: no body or animator moves it and
/// it does not break into fragments.
bool Lasting(const SceneObject& aObject) {
    return aObject.GetInParent<Rigidbody>() == nullptr &&
           aObject.GetInParent<Animator>() == nullptr &&
           aObject.GetInParent<BreakableBody>() == nullptr;
}

/// The mesh a renderer's drawn mesh was made from: itself unless it is a baked copy.
MeshPtr Original(const MeshPtr& aMesh) {
    const auto found = S().originalOf.find(aMesh.get());
    return found != S().originalOf.end() ? found->second : aMesh;
}

void Bake(MeshRenderer& aRenderer, const VertexShadowSettings& aSettings) {
    const MeshPtr original = Original(aRenderer.Mesh());
    const glm::mat4 placement = aRenderer.Transform().LocalToWorldMatrix();
    if (LongestEdge(*original, placement) > StaticShadows::COARSEST_EDGE) {
        return;  // too coarse to show a shadow: it would smear over whole faces
    }
    const std::vector<float> light =
        BakeVertexShadows(*original, placement, aSettings, &StaticShadows::StaticBlocked);
    if (std::all_of(light.begin(), light.end(), [](float aLight) { return aLight >= 1.0f; })) {
        return;  // in the open: the shared mesh serves
    }
    // A copy per renderer: the mesh may be shared with other renderers and a collider.
    auto baked = std::make_shared<Mesh>(*original);
    ApplyVertexLight(*baked, light);
    aRenderer.Mesh(baked);
    S().originalOf[baked.get()] = original;
    S().baked.push_back({&aRenderer, original, baked, placement});
}

}  // namespace

VertexShadowSettings StaticShadows::Settings() {
    return {};
}

void StaticShadows::Update() {
    if (!Graphics::HasGL()) {
        return;
    }
    // New ones first: a clone of a baked renderer finds the original of its copy while
    // the renderer it was cloned from is still listed, even if that one went this frame.
    BakeNew();
    DropMoved();
}

void StaticShadows::BakeNew() {
    const Light* light = KeyLight();
    if (light == nullptr) {
        return;
    }
    VertexShadowSettings settings = Settings();
    settings.towardLight = -glm::normalize(light->Transform().Forward());
    for (Renderer* renderer : LiveList<Renderer>::All()) {
        if (renderer->shadowsBaked) {
            continue;
        }
        renderer->shadowsBaked = true;
        if (IsStatic(*renderer)) {
            Bake(static_cast<MeshRenderer&>(*renderer), settings);
        } else if (auto* drawn = dynamic_cast<MeshRenderer*>(renderer)) {
            drawn->Mesh(Original(drawn->Mesh()));  // a moving clone of a baked one
        }
    }
}

void StaticShadows::DropMoved() {
    std::erase_if(S().baked, [](StaticShadowsState::Baked& aBaked) {
        MeshRenderer* renderer = aBaked.renderer.Get();
        if (renderer == nullptr || renderer->Mesh() != aBaked.baked) {
            // Gone, or given another mesh since: the copy is no longer drawn here.
            S().originalOf.erase(aBaked.baked.get());
            return true;
        }
        if (!renderer->HasDrawnTransform() &&
            renderer->Transform().LocalToWorldMatrix() == aBaked.placement) {
            return false;
        }
        renderer->Mesh(aBaked.original);
        S().originalOf.erase(aBaked.baked.get());
        return true;
    });
}

bool StaticShadows::IsStatic(const Renderer& aRenderer) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(&aRenderer);
    if (renderer == nullptr || !renderer->Mesh() || !renderer->Mesh()->IsValid() ||
        renderer->Mesh()->TriangleCount() == 0) {
        return false;
    }
    return !renderer->HasDrawnTransform() && Lasting(renderer->Object());
}

bool StaticShadows::StaticBlocked(const glm::vec3& aFrom, const glm::vec3& aDirection,
                                  float aDistance) {
    // What moves or breaks casts no baked shadow: the ray goes on past it.
    constexpr int MOST_BODIES_PASSED = 8;
    constexpr float STEP_PAST = 1e-3f;
    RaycastFilter filter;
    filter.hitTriggers = false;
    glm::vec3 from = aFrom;
    float left = aDistance;
    for (int i = 0; i < MOST_BODIES_PASSED && left > 0.0f; ++i) {
        const auto hit = Physics::Raycast(from, aDirection, left, filter);
        if (!hit) {
            return false;
        }
        if (Lasting(hit->collider->Object())) {
            return true;
        }
        from = hit->point + aDirection * STEP_PAST;
        left -= hit->distance + STEP_PAST;
    }
    return false;
}

}  // namespace Platform
