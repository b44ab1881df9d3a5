#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class SceneObject;

/// Something loaded by name from `assets/resources/` and kept for the run: a settings
/// asset, a template, a text asset, or a kind another module adds (materials, meshes).
class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource() = default;

    /// The name it was loaded by ("Data/MainSettings").
    [[nodiscard]] const std::string& ResourceName() const { return _resourceName; }
    /// "template", "text asset", or the settings asset's type name; for messages.
    [[nodiscard]] virtual std::string KindName() const = 0;
    /// Called once the resource and everything it names are read.
    virtual void OnLoaded() {}

private:
    friend struct ResourceLoading;
    std::string _resourceName;
};

/// Base of authored settings records (`MainSettings`, palettes, service settings): a
/// registered type read from `{"type": "...", "fields": {...}}`.
class SettingsAsset : public Resource {
public:
    /// The registered type name ("MainSettings").
    [[nodiscard]] std::string KindName() const override;
};

/// Raw bytes of a `.bytes` file (name lists in binary JSON form, replays).
class TextAsset final : public Resource {
public:
    static constexpr const char* KIND_NAME = "text asset";
    explicit TextAsset(std::string aBytes) : _bytes(std::move(aBytes)) {}
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }

    [[nodiscard]] std::string_view Bytes() const { return _bytes; }
    [[nodiscard]] const std::string& Text() const { return _bytes; }

private:
    std::string _bytes;
};

/// An object tree read from `{"object": {...}}`, never alive itself; `Instantiate` copies
/// it into a scene.
class Template final : public Resource {
public:
    static constexpr const char* KIND_NAME = "template";
    explicit Template(std::unique_ptr<SceneObject> aRoot);
    ~Template() override;
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }

    [[nodiscard]] const SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace Platform
