/*
 * Turns content files into materials, textures and animator controllers, and lets fields of other
 * records refer to them. RegisterRenderTypes must run first, since it ties each file extension to
 * its loader. A field codec then takes a name from JSON, asks the read context for that resource
 * and keeps the shared pointer inside the asset. Animation clips differ: they are read and written
 * in place as whole objects.
 */
#include "platform/render/RenderTypes.h"

#include <array>
#include <cstring>
#include <functional>

#include "platform/base/FileRead.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ResourceLoading.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TypeBuilder.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Platform {

namespace {

/// The named resource of kind T, through the file being read (its failure is this file's).
template <class T>
T& LoadNamed(const Json& aValue, ReadContext& aContext) {
    // The type is tested before the string is touched, and the code below each Fail relies on it
    // not returning.
    if (!aValue.is_string() || aValue.get_ref<const std::string&>().empty()) {
        aContext.Fail(std::string("expected the name of a ") + T::KIND_NAME + " or null, found " +
                      DescribeJson(aValue));
    }
    const std::string& name = aValue.get_ref<const std::string&>();
    Resource& loaded = aContext.LoadResource(name, typeid(T));
    // The requested type is only passed along as a `typeid`, so the result is checked here before
    // it is used as a T.
    auto* typed = dynamic_cast<T*>(&loaded);
    if (typed == nullptr) {
        aContext.Fail("resource `" + name + "` is a " + loaded.KindName() + ", not a " +
                      T::KIND_NAME);
    }
    return *typed;
}

/// Reads a content file holding one record's fields into `aRecord`.
template <class T>
void ReadRecordFile(const std::filesystem::path& aFile, const std::string& aShown, T& aRecord) {
    // The shown name, not the path on disk, is what parse and field errors carry.
    const Json document = ResourceLoading::Parse(ResourceLoading::ReadFile(aFile, aShown), aShown);
    ReadContext context(aShown);
    if (!document.is_object()) {
        context.Fail("expected an object of " + DescriptionOf<T>().Name() + " fields, found " +
                     DescribeJson(document));
    }
    try {
        DescriptionOf<T>().ReadFields(&aRecord, document, context);
    } catch (const Json::exception& error) {
        // Every value is type-checked before use; this is a last line, blamed on this file.
        context.Fail("unreadable value: " + JsonProblem(error));
    }
}

std::unique_ptr<Resource> LoadMaterial(const std::string& aName, const std::filesystem::path& aFile,
                                       const std::string& aShown) {
    // The name is set by hand because the material description has no such field; FieldCodec
    // writes this name back out as the reference.
    auto material = std::make_shared<Material>();
    material->name = aName;
    ReadRecordFile(aFile, aShown, *material);
    return std::make_unique<MaterialAsset>(std::move(material));
}

std::unique_ptr<Resource> LoadController(const std::string& aName,
                                         const std::filesystem::path& aFile,
                                         const std::string& aShown) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = aName;
    ReadRecordFile(aFile, aShown, *controller);
    // Runs after the whole record is read, so transitions may name states in any order in the
    // file. ANY_STATE is a marker rather than a real state and skips the lookup. An unknown name
    // stops the load here instead of surfacing during play.
    for (const auto& transition : controller->transitions) {
        for (const std::string* state : {&transition.from, &transition.to}) {
            if (*state != AnimatorController::ANY_STATE &&
                controller->FindState(*state) == nullptr) {
                throw ContentError(aShown, "/transitions",
                                   "a transition names the unknown state `" + *state + "`");
            }
        }
    }
    return std::make_unique<AnimatorControllerAsset>(std::move(controller));
}

/// PNG bytes as an image (rows from the bottom); the failure names stb's reason.
Result<Image> DecodePng(const std::string& aBytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks stb for four channels whatever the file holds, so `channels` reports the
    // file's own count and the sizes below use 4.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(aBytes.data()),
                              static_cast<int>(aBytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return Failure{std::string("not a readable PNG image: ") + stbi_failure_reason()};
    }
    // PNG rows run from the top; images and textures keep theirs from the bottom.
    Image image;
    image.width = width;
    image.height = height;
    // Widening the width first makes the whole product `size_t` arithmetic, so a large image does
    // not overflow `int`.
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Flips the rows while copying: with a height of 3, source row 0 lands in row 2, row 1
        // stays and row 2 lands in row 0.
        std::memcpy(&image.pixels[static_cast<std::size_t>(height - 1 - y) * rowBytes],
                    pixels + y * rowBytes, rowBytes);
    }
    // The buffer belongs to stb and is released only after the last row is copied.
    stbi_image_free(pixels);
    return image;
}

std::unique_ptr<Resource> LoadTexture(const std::string& aName, const std::filesystem::path& aFile,
                                      const std::string& aShown) {
    Result<Image> image = DecodePng(ResourceLoading::ReadFile(aFile, aShown));
    // Decoding reports failure as a value, but a resource loader reports it by throwing, so the
    // reason is converted here with the file's name.
    if (!image) {
        throw ContentError(aShown, "", image.Error());
    }
    // Moving the pixels leaves the width and height intact, so the order in which the arguments
    // are evaluated does not matter.
    auto texture = std::make_shared<Texture>(image->width, image->height, std::move(image->pixels));
    texture->name = aName;
    return std::make_unique<TextureAsset>(std::move(texture));
}

}  // namespace

// Unlike the texture loader, this returns each of its own failures as a value, prefixed with the
// path. The read is given the same size limit that resource loading defines.
Result<Image> Image::ReadPng(const std::string& aPath) {
    FileRead read = ReadWholeFile(aPath, ResourceLoading::MAX_FILE_BYTES);
    if (!read.Ok()) {
        return Failure{aPath + ": " + read.problem};
    }
    Result<Image> image = DecodePng(read.bytes);
    if (!image) {
        return Failure{aPath + ": " + image.Error()};
    }
    return image;
}

void FieldCodec<MaterialPtr>::Read(const Json& aValue, MaterialPtr& aOut, ReadContext& aContext) {
    // Null clears the reference; otherwise the field shares the asset's material, so several
    // fields naming it see the same object.
    aOut = aValue.is_null() ? nullptr : LoadNamed<MaterialAsset>(aValue, aContext).material;
}

Json FieldCodec<MaterialPtr>::Write(const MaterialPtr& aValue) {
    // Only the name is written, never the contents, which mirrors what Read accepts.
    return aValue ? Json(aValue->name) : Json(nullptr);
}

void FieldCodec<TexturePtr>::Read(const Json& aValue, TexturePtr& aOut, ReadContext& aContext) {
    aOut = aValue.is_null() ? nullptr : LoadNamed<TextureAsset>(aValue, aContext).texture;
}

Json FieldCodec<TexturePtr>::Write(const TexturePtr& aValue) {
    return aValue ? Json(aValue->name) : Json(nullptr);
}

void FieldCodec<AnimatorControllerPtr>::Read(const Json& aValue, AnimatorControllerPtr& aOut,
                                             ReadContext& aContext) {
    aOut = aValue.is_null() ? nullptr
                            : LoadNamed<AnimatorControllerAsset>(aValue, aContext).controller;
}

Json FieldCodec<AnimatorControllerPtr>::Write(const AnimatorControllerPtr& aValue) {
    return aValue ? Json(aValue->name) : Json(nullptr);
}

void FieldCodec<AnimationClipPtr>::Read(const Json& aValue, AnimationClipPtr& aOut,
                                        ReadContext& aContext) {
    // Null is a valid value and means no clip, so it is handled before the object check.
    if (aValue.is_null()) {
        aOut = nullptr;
        return;
    }
    if (!aValue.is_object()) {
        aContext.Fail("expected an AnimationClip object or null, found " + DescribeJson(aValue));
    }
    // Each read builds a new clip, so two states with identical JSON do not share one. The output
    // is assigned last and keeps its old value if a field fails to read.
    auto clip = std::make_shared<AnimationClip>();
    DescriptionOf<AnimationClip>().ReadFields(clip.get(), aValue, aContext);
    aOut = std::move(clip);
}

Json FieldCodec<AnimationClipPtr>::Write(const AnimationClipPtr& aValue) {
    // Writes the clip's full fields, since no resource exists that a name could lead back to.
    return aValue ? DescriptionOf<AnimationClip>().WriteFields(aValue.get()) : Json(nullptr);
}

void RegisterRenderTypes(ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<MeshRenderer>()
        .AddComponent<SkinnedMeshRenderer>()
        .AddComponent<Camera>()
        .AddComponent<Light>()
        .AddComponent<ReflectionProbe>()
        .AddComponent<BlobShadow>()
        .AddComponent<ParticleSystem>()
        .AddComponent<Animator>()
        .AddComponent<FullScreenPass>();
    // Clips have no loader here because they live inside controller files.
    Resources::RegisterKind<MaterialAsset>(MaterialAsset::EXTENSION, LoadMaterial);
    Resources::RegisterKind<TextureAsset>(TextureAsset::EXTENSION, LoadTexture);
    Resources::RegisterKind<AnimatorControllerAsset>(AnimatorControllerAsset::EXTENSION,
                                                     LoadController);
}

}  // namespace Platform
