#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/inject/InjectAttribute.h"
#include "platform/scene/Trackable.h"

namespace Korvel::Inject {

/// What the container hands out: a pointer viewed as the type that was asked for. It owns
/// what the container made (lazy singletons, transients) and only points at instances
/// registered from outside, which keep their own owners (usually a scene).
using Object = std::shared_ptr<void>;

class Type;

/// One marked member of a class: the mark, the type to resolve for it, and how to set it
/// on an object of the class (given as a pointer to that class).
struct InjectedMember {
    InjectAttribute mark;
    const Type* type;
    std::function<void(void* aObject, const Object& aValue)> assign;
};

/// The marked members of one class: fields first, then properties, each list in the
/// order the class's table names them.
struct MemberLists {
    std::vector<InjectedMember> fields;
    std::vector<InjectedMember> properties;
};

template <class T>
class Members;

namespace Detail {
template <class T>
void DescribeMembers(MemberLists& aMembers);
}  // namespace Detail

/// The container's view of one C++ class, built once per class: its names, how to make
/// one with its parameterless constructor, and its injected members. A class declares
/// its members in a small table next to its definition, a public static function
/// `InjectedMembers`; a member holds a `std::shared_ptr<T>` or, for scene things, a
/// `Platform::Ref<T>`:
///
///     class LobbyController : public Korvel::Core::ISystem {
///     public:
///         std::shared_ptr<IScoreBoard> board;
///         void LevelManager(Platform::Ref<Tovrik::LevelManager> aValue);
///
///         static void InjectedMembers(Korvel::Inject::Members<LobbyController>& aMembers) {
///             aMembers.Field(&LobbyController::board, "weekly")
///                 .Property(&LobbyController::LevelManager);
///         }
///     };
///
/// A class without a table of its own uses its base class's table.
class Type {
public:
    template <class T>
    [[nodiscard]] static const Type& Of();

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    [[nodiscard]] std::type_index Id() const { return _id; }
    /// The qualified C++ name, e.g. "Korvel::Inject::IServiceLocator".
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// The name without its namespaces and enclosing classes, e.g. "IServiceLocator".
    [[nodiscard]] std::string_view ShortName() const;

    /// False for abstract classes and classes without a public parameterless constructor.
    [[nodiscard]] bool CanCreate() const { return _create != nullptr; }
    /// A new default-constructed instance; a `Korvel::Exception` when there can be none.
    [[nodiscard]] Object Create() const;
    /// The instance as a scene thing, or null when the class is not one.
    [[nodiscard]] const Platform::Trackable* AsTrackable(const void* aInstance) const;

    /// The marked members, collected on first use and kept.
    [[nodiscard]] const MemberLists& Injected() const;

    friend bool operator==(const Type& aLeft, const Type& aRight) { return &aLeft == &aRight; }

private:
    using Factory = Object (*)();
    using TrackableView = const Platform::Trackable* (*)(const void*);
    using Describe = void (*)(MemberLists&);

    Type(std::type_index aId, Factory aCreate, TrackableView aAsTrackable, Describe aDescribe);

    std::type_index _id;
    std::string _name;
    Factory _create;
    TrackableView _asTrackable;
    Describe _describe;
    mutable std::optional<MemberLists> _members;
};

template <class T>
const Type& Type::Of() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "name the plain class");
    static const Type type(
        std::type_index(typeid(T)),
        [] {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                return +[]() -> Object { return std::make_shared<T>(); };
            } else {
                return Factory{nullptr};
            }
        }(),
        [] {
            if constexpr (std::is_base_of_v<Platform::Trackable, T>) {
                return +[](const void* aInstance) -> const Platform::Trackable* {
                    return static_cast<const T*>(aInstance);
                };
            } else {
                return TrackableView{nullptr};
            }
        }(),
        &Detail::DescribeMembers<T>);
    return type;
}

}  // namespace Korvel::Inject

#include "core/inject/Members.h"
