#pragma once

#include <string>

#include "platform/geometry/Mesh.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/resources/FieldCodec.h"
#include "platform/resources/MeshField.h"
#include "platform/resources/Resource.h"

// The render module's content: materials, textures and animator controllers as named
// resources, the field kinds that name them, and the registration of its components.

namespace Platform {

class ComponentRegistry;

/// A material read from `resources/<name>.material.json`: {"kind": "Lit", "color":
/// "#FF4020", "smoothness": 0.5, "mainTexture": "Textures/Grid"}. Shared by everyone who
/// names it.
class MaterialAsset final : public Resource {
public:
    static constexpr const char* KIND_NAME = "material";
    static constexpr const char* EXTENSION = ".material.json";
    explicit MaterialAsset(MaterialPtr aMaterial) : material(std::move(aMaterial)) {}
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }
    MaterialPtr material;
};

/// An image read from `resources/<name>.png`.
class TextureAsset final : public Resource {
public:
    static constexpr const char* KIND_NAME = "texture";
    static constexpr const char* EXTENSION = ".png";
    explicit TextureAsset(TexturePtr aTexture) : texture(std::move(aTexture)) {}
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }
    TexturePtr texture;
};

/// An animator controller read from `resources/<name>.controller.json`: its parameters,
/// states (with their clips written inline) and transitions.
class AnimatorControllerAsset final : public Resource {
public:
    static constexpr const char* KIND_NAME = "animator controller";
    static constexpr const char* EXTENSION = ".controller.json";
    explicit AnimatorControllerAsset(AnimatorControllerPtr aController)
        : controller(std::move(aController)) {}
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }
    AnimatorControllerPtr controller;
};

template <>
struct FieldCodec<MaterialPtr> {
    static constexpr FieldKind KIND = FieldKind::ResourceRef;
    static std::string TypeName() { return MaterialAsset::KIND_NAME; }
    static void Read(const Json& aValue, MaterialPtr& aOut, ReadContext& aContext);
    static Json Write(const MaterialPtr& aValue);
};

template <>
struct FieldCodec<TexturePtr> {
    static constexpr FieldKind KIND = FieldKind::ResourceRef;
    static std::string TypeName() { return TextureAsset::KIND_NAME; }
    static void Read(const Json& aValue, TexturePtr& aOut, ReadContext& aContext);
    static Json Write(const TexturePtr& aValue);
};

template <>
struct FieldCodec<AnimatorControllerPtr> {
    static constexpr FieldKind KIND = FieldKind::ResourceRef;
    static std::string TypeName() { return AnimatorControllerAsset::KIND_NAME; }
    static void Read(const Json& aValue, AnimatorControllerPtr& aOut, ReadContext& aContext);
    static Json Write(const AnimatorControllerPtr& aValue);
};

/// A clip written inline in its controller file.
template <>
struct FieldCodec<AnimationClipPtr> {
    static constexpr FieldKind KIND = FieldKind::Record;
    static std::string TypeName() { return "AnimationClip"; }
    static void Read(const Json& aValue, AnimationClipPtr& aOut, ReadContext& aContext);
    static Json Write(const AnimationClipPtr& aValue);
};

void DescribeEnum(EnumNames<ShaderKind>& aNames);
void DescribeEnum(EnumNames<Light::Type>& aNames);
void DescribeEnum(EnumNames<AnimationClip::Property>& aNames);
void DescribeEnum(EnumNames<AnimatorController::ParameterType>& aNames);
void DescribeEnum(EnumNames<AnimatorController::ConditionMode>& aNames);

/// Adds the render components ("MeshRenderer", "SkinnedMeshRenderer", "Camera", "Light",
/// "ReflectionProbe", "BlobShadow", "ParticleSystem", "Animator", "FullScreenPass") and
/// the material, texture and controller resource kinds.
void RegisterRenderTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
