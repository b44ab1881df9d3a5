/*
 * Keeps component and asset types in two maps by name, plus an index from a component's C++ type
 * to its map entry. Registration goes through Admit, which refuses a name already present, and
 * lookups return pointers into the maps, or null. Registering a component also installs
 * CloneRegistered, which finds an object's clone function through the type index.
 */
#include "platform/resources/ComponentRegistry.h"

#include "platform/base/Diagnostics.h"

namespace Platform {

namespace {
// Tells whether the name is free. A repeat of the same type is turned away silently, as the first
// entry already serves; a different type under that name is also reported.
template <class Map>
bool Admit(const Map& aTaken, const TypeDescription& aDescription, const char* aWhat) {
    auto it = aTaken.find(aDescription.Name());
    if (it == aTaken.end()) {
        return true;
    }
    if (it->second.description->Type() != aDescription.Type()) {
        Diagnostics::Error(std::string(aWhat) + " name `" + aDescription.Name() +
                           "` is taken by another type; the second registration is ignored");
    }
    return false;
}
}  // namespace

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::AddComponentType(ComponentType aType) {
    Component::UseKindCloner(&CloneRegistered);
    if (Admit(_components, *aType.description, "component type")) {
        const std::type_index type = aType.description->Type();
        // The type index can hold this address because std::map entries do not move when others
        // are inserted.
        const ComponentType& added =
            _components.emplace(aType.Name(), std::move(aType)).first->second;
        _componentsByType.emplace(type, &added);
    }
}

// typeid gives the object's dynamic type, so an unregistered class derived from a registered one
// yields null, not a copy cut down to its base.
std::unique_ptr<Component> ComponentRegistry::CloneRegistered(const Component& aOriginal) {
    const ComponentType* type = Instance().FindComponent(typeid(aOriginal));
    return type != nullptr ? type->clone(aOriginal) : nullptr;
}

void ComponentRegistry::AddAssetType(AssetType aType) {
    if (Admit(_assets, *aType.description, "settings asset type")) {
        _assets.emplace(aType.Name(), std::move(aType));
    }
}

const ComponentType* ComponentRegistry::FindComponent(std::string_view aName) const {
    auto it = _components.find(aName);
    return it != _components.end() ? &it->second : nullptr;
}

const ComponentType* ComponentRegistry::FindComponent(std::type_index aType) const {
    auto it = _componentsByType.find(aType);
    return it != _componentsByType.end() ? it->second : nullptr;
}

const AssetType* ComponentRegistry::FindAsset(std::string_view aName) const {
    auto it = _assets.find(aName);
    return it != _assets.end() ? &it->second : nullptr;
}

const AssetType* ComponentRegistry::FindAsset(std::type_index aType) const {
    // Assets have no index by type, so this walks the map.
    for (const auto& [name, type] : _assets) {
        if (type.description->Type() == aType) {
            return &type;
        }
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _components) {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::string> ComponentRegistry::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _assets) {
        names.push_back(entry.first);
    }
    return names;
}

// Components are looked up first, so they win when both maps hold the name.
Json ComponentRegistry::Defaults(std::string_view aTypeName) const {
    if (const ComponentType* type = FindComponent(aTypeName)) {
        std::unique_ptr<Component> fresh = type->create();
        // WriteFields works on an untyped pointer, so instance first converts the base reference
        // to the exact type.
        return type->description->WriteFields(type->instance(*fresh));
    }
    if (const AssetType* type = FindAsset(aTypeName)) {
        std::unique_ptr<SettingsAsset> fresh = type->create();
        return type->description->WriteFields(type->instance(*fresh));
    }
    return nullptr;
}

}  // namespace Platform
