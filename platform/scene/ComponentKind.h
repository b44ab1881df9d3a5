#pragma once

#include <typeindex>
#include <typeinfo>

namespace Platform {

class Component;

/// A component kind known at run time: its type and an "is a" test, so a lookup by
/// kind finds derived components too (a `Collider` kind matches a `SphereCollider`).
class ComponentKind {
public:
    [[nodiscard]] std::type_index Type() const { return _type; }
    [[nodiscard]] const char* Name() const { return _type.name(); }
    [[nodiscard]] bool Matches(const Component& aComponent) const { return _matches(aComponent); }

    friend bool operator==(const ComponentKind& aLeft, const ComponentKind& aRight) {
        return aLeft._type == aRight._type;
    }

    template <class T>
    friend const ComponentKind& KindOf();

private:
    using MatchFn = bool (*)(const Component&);
    ComponentKind(std::type_index aType, MatchFn aMatches) : _type(aType), _matches(aMatches) {}

    std::type_index _type;
    MatchFn _matches;
};

/// The one `ComponentKind` of T, built once.
template <class T>
const ComponentKind& KindOf() {
    static const ComponentKind kind(typeid(T), [](const Component& aComponent) {
        return dynamic_cast<const T*>(&aComponent) != nullptr;
    });
    return kind;
}

}  // namespace Platform
