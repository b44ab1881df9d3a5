/*
 * Maps each requested type and key to a binding and each implementation type to its data, then
 * makes and fills objects from the two maps. Resolve finds the binding, makes or reuses the object
 * and applies the upcast. Making goes through Inject, which calls Resolve again for every marked
 * member, so one request can build a whole tree of objects. GetTypeData may add a registration on
 * the way, so both maps can grow in the middle of a Resolve.
 */
#include "core/inject/KorInjectContainer.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/engine/Exception.h"

namespace Korvel::Inject {

KorInjectContainer::TypeData KorInjectContainer::TypeData::Create(const Type& aType,
                                                                  bool aIsSingleton,
                                                                  Object aInstance) {
    TypeData data;
    const MemberLists& members = aType.Injected();
    data.Fields = &members.fields;
    data.Properties = &members.properties;
    data.IsSingleton = aIsSingleton;
    // Has to come before the move below, which leaves aInstance empty.
    if (const Platform::Trackable* sceneThing = aType.AsTrackable(aInstance.get())) {
        data._sceneInstance.emplace(sceneThing);
    }
    data.Instance = std::move(aInstance);
    return data;
}

KorInjectContainer::KorInjectContainer() {
    // The pointer is stored without ownership, so the container does not keep itself alive.
    RegisterSingleton<IServiceLocator>(this);
}

void KorInjectContainer::RegisterType(const Type* aInterfaceType, const Type& aType,
                                      bool aIsSingleton, Object aInstance, std::string_view aKey,
                                      Upcast aUpcast) {
    Register(aInterfaceType, aType, TypeData::Create(aType, aIsSingleton, std::move(aInstance)),
             aKey, aUpcast);
}

void KorInjectContainer::Register(const Type* aInterfaceType, const Type& aType, TypeData aTypeData,
                                  std::string_view aKey, Upcast aUpcast) {
    const Type& requested = aInterfaceType != nullptr ? *aInterfaceType : aType;
    try {
        auto keys = types.find(requested.Id());
        if (keys != types.end() && keys->second.contains(aKey)) {
            throw std::invalid_argument("The key `" + std::string(aKey) +
                                        "` is already registered for the type `" +
                                        requested.Name() + "`.");
        }
        // Data is kept per implementation type, so a class can be registered only once: binding it
        // to a second interface or under another key ends here.
        if (typeDatas.contains(aType.Id())) {
            throw std::invalid_argument("The implementation type `" + aType.Name() +
                                        "` is already registered.");
        }
        // Both entries or neither: undo the first if the second cannot be added.
        const bool isNewType = keys == types.end();
        if (isNewType) {
            keys = types.emplace(requested.Id(), KeyMap{}).first;
        }
        try {
            const auto binding =
                keys->second.emplace(std::string(aKey), Binding{&aType, aUpcast}).first;
            try {
                typeDatas.emplace(aType.Id(), std::move(aTypeData));
            } catch (...) {
                keys->second.erase(binding);
                throw;
            }
        } catch (...) {
            // An empty key map left behind would make Resolve report a missing key instead of an
            // unregistered type.
            if (isNewType) {
                types.erase(keys);
            }
            throw;
        }
    } catch (...) {
        std::throw_with_nested(Exception("Register type is failed!"));
    }
}

Object KorInjectContainer::Resolve(const Type& aType, std::string_view aKey) {
    const auto keys = types.find(aType.Id());
    if (keys == types.end()) {
        throw Exception("The type `" + std::string(aType.ShortName()) + "` is not registered.");
    }
    const auto found = keys->second.find(aKey);
    if (found == keys->second.end()) {
        throw Exception("There is no implementation registered with the key `" + std::string(aKey) +
                        "` for the type `" + aType.Name() + "`.");
    }
    const Binding binding = found->second;  // a copy: making an object may add registrations
    // The reference stays valid while nested resolutions register more types, because
    // unordered_map does not move its elements when it rehashes.
    TypeData& data = typeDatas.at(binding.implementation->Id());  // registrations are whole

    Object object;
    if (!data.IsSingleton) {
        object = MakeInjected(*binding.implementation, data);
    } else if (data._sceneInstance && data._sceneInstance->Target() == nullptr) {
        return nullptr;  // the registered scene thing is gone: it counts as not set
    } else {
        // Instance is set only after injection has finished, so a throw leaves it null and the
        // next Resolve tries again. If singletons A and B need each other, the second request for
        // A still finds it null and ends in the exception of MakeInjected.
        if (!data.Instance) {
            data.Instance = MakeInjected(*binding.implementation, data);
        }
        object = data.Instance;
    }
    if (binding.upcast == nullptr) {
        return object;
    }
    void* viewed = binding.upcast(object.get());
    // Shares ownership with the made object but points at its interface part, whose address can
    // differ under multiple inheritance.
    return Object(std::move(object), viewed);
}

Object KorInjectContainer::MakeInjected(const Type& aType, TypeData& aData) {
    if (aData._isBeingMade) {
        // Making it again would recurse without end.
        throw Exception("The type `" + aType.Name() + "` needs itself among its injected members.");
    }
    aData._isBeingMade = true;
    // Resets the flag on a throw as well; otherwise one failed attempt would make every later one
    // look like a cycle.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{aData._isBeingMade};

    Object object = aType.Create();
    Inject(aType, object.get());
    return object;
}

// Fields are filled before properties, so a setter can already use the injected fields. If a
// member cannot be resolved the exception passes through, and the members assigned before it keep
// their new values.
void* KorInjectContainer::Inject(const Type& aType, void* aObject) {
    const TypeData& data = GetTypeData(aType);
    for (const InjectedMember& member : *data.Fields) {
        member.assign(aObject, Resolve(*member.type, member.mark.Key()));
    }
    for (const InjectedMember& member : *data.Properties) {
        member.assign(aObject, Resolve(*member.type, member.mark.Key()));
    }
    return aObject;
}

KorInjectContainer::TypeData& KorInjectContainer::GetTypeData(const Type& aType) {
    if (const auto found = typeDatas.find(aType.Id()); found != typeDatas.end()) {
        return found->second;
    }
    // This takes the type's default key, so registering the same type explicitly afterwards fails.
    Register(nullptr, aType, TypeData::Create(aType, false, nullptr));
    return typeDatas.at(aType.Id());
}

// Makes a separate object even for a singleton type and does not store it as the Instance.
Object KorInjectContainer::Setup(const Type& aType) {
    Object object = aType.Create();
    Inject(aType, object.get());
    return object;
}

}  // namespace Korvel::Inject
