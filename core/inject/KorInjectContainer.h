#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/inject/IInjectContainer.h"
#include "core/inject/IInjector.h"
#include "core/inject/IServiceLocator.h"
#include "core/inject/Type.h"
#include "platform/scene/Ref.h"

namespace Korvel::Inject {

/// The injection container: registrations by requested type and key, singletons and
/// transients, and injection of the marked members of a class (see `Type`). It registers
/// itself as the `IServiceLocator`. Registrations are never removed. A registration that
/// fails changes nothing. Main thread only.
class KorInjectContainer : public IInjectContainer, public IServiceLocator, public IInjector {
public:
    /// What the container keeps per implementation type.
    class TypeData {
    public:
        /// Members are those of aType, collected once per type and shared.
        static TypeData Create(const Type& aType, bool aIsSingleton, Object aInstance);

        /// The singleton once there is one; null otherwise.
        Object Instance;
        const std::vector<InjectedMember>* Properties = nullptr;
        const std::vector<InjectedMember>* Fields = nullptr;
        bool IsSingleton = false;

    private:
        friend class KorInjectContainer;
        // Set when the instance is a scene thing: it resolves as null once destroyed.
        std::optional<Platform::RefBase> _sceneInstance;
        // Set while the instance is made and injected, to catch a type that needs itself.
        bool _isBeingMade = false;
    };

    KorInjectContainer();
    KorInjectContainer(const KorInjectContainer&) = delete;
    KorInjectContainer& operator=(const KorInjectContainer&) = delete;

    using IInjectContainer::Register;
    using IInjector::Inject;
    using IServiceLocator::Resolve;

    Object Resolve(const Type& aType, std::string_view aKey = {}) override;
    void* Inject(const Type& aType, void* aObject) override;

    /// aType's data, registering aType first as a transient of itself when it has none.
    TypeData& GetTypeData(const Type& aType);
    /// A new aType, made with its parameterless constructor and injected.
    Object Setup(const Type& aType);

    /// Adds aType for aInterfaceType (aType itself when null) under aKey and aType's data;
    /// a conflict with an earlier registration is raised as "Register type is failed!"
    /// with its cause, and leaves the container as it was.
    void Register(const Type* aInterfaceType, const Type& aType, TypeData aTypeData,
                  std::string_view aKey = {}, Upcast aUpcast = nullptr);

protected:
    void RegisterType(const Type* aInterfaceType, const Type& aType, bool aIsSingleton,
                      Object aInstance, std::string_view aKey, Upcast aUpcast) override;

private:
    /// The implementation registered for a requested type under one key.
    struct Binding {
        const Type* implementation;
        Upcast upcast;
    };
    using KeyMap = std::map<std::string, Binding, std::less<>>;

    Object MakeInjected(const Type& aType, TypeData& aData);

    std::unordered_map<std::type_index, KeyMap> types;
    std::unordered_map<std::type_index, TypeData> typeDatas;
};

}  // namespace Korvel::Inject
