#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/resources/Resource.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A component type content files can name: its name, a factory, its fields and its clone.
struct ComponentType {
    const TypeDescription* description;
    std::function<std::unique_ptr<Component>()> create;
    void* (*instance)(Component&);  // the component as its exact type, for the fields
    Component::KindCloner clone;    // a fresh instance with the described fields copied
    [[nodiscard]] const std::string& Name() const { return description->Name(); }
};

/// The clone of a registered T (see Component.h): a new T holding every described field of
/// `aOriginal`, which is exactly a T.
template <class T>
std::unique_ptr<Component> CloneDescribed(const Component& aOriginal) {
    auto copy = NewComponent<T>();
    DescriptionOf<T>().CopyFields(copy.get(), static_cast<const T*>(&aOriginal));
    return copy;
}

/// A settings-asset type content files can name.
struct AssetType {
    const TypeDescription* description;
    std::function<std::unique_ptr<SettingsAsset>()> create;
    void* (*instance)(SettingsAsset&);
    [[nodiscard]] const std::string& Name() const { return description->Name(); }
};

/// The types that scene, template and settings files may name, by type name.
///
/// Registration is explicit, never by static initialisers (a static library drops the
/// object files nothing refers to): each module has one `RegisterXTypes(ComponentRegistry&)`
/// that adds its types, called by its layer's runtime when that is made (the platform's
/// from `Platform::Runtime`).
/// Adding the same type again is harmless; a name taken by another type is refused.
/// Registering a component type also makes it clonable (`Component::Clone`).
class ComponentRegistry {
public:
    /// The live runtime's registry, which content loading uses.
    [[nodiscard]] static ComponentRegistry& Instance();

    template <class T>
    requires std::is_base_of_v<Component, T> && Described<T> ComponentRegistry& AddComponent() {
        AddComponentType(
            {&DescriptionOf<T>(), []() -> std::unique_ptr<Component> { return NewComponent<T>(); },
             [](Component& aComponent) -> void* { return static_cast<T*>(&aComponent); },
             &CloneDescribed<T>});
        return *this;
    }

    template <class T>
    requires std::is_base_of_v<SettingsAsset, T> && Described<T> ComponentRegistry& AddAsset() {
        AddAssetType({&DescriptionOf<T>(), [] { return std::make_unique<T>(); },
                      [](SettingsAsset& aAsset) -> void* { return static_cast<T*>(&aAsset); }});
        return *this;
    }

    [[nodiscard]] const ComponentType* FindComponent(std::string_view aName) const;
    [[nodiscard]] const ComponentType* FindComponent(std::type_index aType) const;
    [[nodiscard]] const AssetType* FindAsset(std::string_view aName) const;
    [[nodiscard]] const AssetType* FindAsset(std::type_index aType) const;

    /// For debugging: every registered name, sorted.
    [[nodiscard]] std::vector<std::string> ComponentNames() const;
    [[nodiscard]] std::vector<std::string> AssetNames() const;
    /// For debugging: the default field values of a component or asset type (a fresh
    /// instance written out); null for an unknown name.
    [[nodiscard]] Json Defaults(std::string_view aTypeName) const;

private:
    void AddComponentType(ComponentType aType);
    void AddAssetType(AssetType aType);
    /// The `Component::KindCloner` the registry installs: the described clone of a
    /// registered kind, null for any other.
    static std::unique_ptr<Component> CloneRegistered(const Component& aOriginal);

    std::map<std::string, ComponentType, std::less<>> _components;
    std::unordered_map<std::type_index, const ComponentType*> _componentsByType;
    std::map<std::string, AssetType, std::less<>> _assets;
};

}  // namespace Platform
