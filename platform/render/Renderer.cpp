/*
 * Holds a renderer's material slots, picture-only transform and alpha, and its membership of the
 * live list, which it joins on enable and leaves on disable or destruction.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/LiveList.h"

namespace Platform {

namespace {
// Gives the getters something lasting to refer to when there are no slots.
const MaterialPtr NO_MATERIAL;
}

const MaterialPtr& Renderer::Material() const {
    return _materials.empty() ? NO_MATERIAL : _materials.front();
}

void Renderer::Material(MaterialPtr aMaterial) {
    if (_materials.empty()) {
        _materials.push_back(std::move(aMaterial));
    } else {
        _materials.front() = std::move(aMaterial);
    }
}

const MaterialPtr& Renderer::MaterialForSlot(std::size_t aSlot) const {
    if (_materials.empty()) {
        return NO_MATERIAL;
    }
    // With two materials, slot 5 gives min(5, 1) = 1, the last one.
    return _materials[std::min(aSlot, _materials.size() - 1)];
}

void Renderer::DrawnTransform(const glm::mat4& aWorld) {
    _drawnTransform = aWorld;
    _hasDrawnTransform = aWorld != glm::mat4(1.0f);
}

void Renderer::DrawnAlpha(float aAlpha) {
    _drawnAlpha = std::clamp(aAlpha, 0.0f, 1.0f);
}

void Renderer::OnEnable() {
    LiveList<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    LiveList<Renderer>::Remove(this);
}

// After an OnDisable this is a second removal, so Remove has to accept a renderer that is not
// listed.
Renderer::~Renderer() {
    LiveList<Renderer>::Remove(this);
}

MeshRenderer::MeshRenderer(MeshPtr aMesh, MaterialPtr aMaterial) {
    _mesh = std::move(aMesh);
    // A null material adds no slot, so Materials() stays empty.
    if (aMaterial) {
        Material(std::move(aMaterial));
    }
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr aMesh, MaterialPtr aMaterial) {
    _mesh = std::move(aMesh);
    if (aMaterial) {
        Material(std::move(aMaterial));
    }
}

}  // namespace Platform
