#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Platform {

class Component;
class SceneObject;

/// The operations animation events may call, by name: a component kind registers its
/// operation once (`AnimationEvents::Register<Booster>("AddForce", &Booster::AddForce)`),
/// and an event "AddForce" then calls it on every such component of the animated object.
/// Registering the same name for the same kind again keeps the first registration.
class AnimationEvents {
public:
    template <class T>
    static void Register(std::string aName, void (T::*aOperation)()) {
        Add(std::move(aName), typeid(T), [aOperation](Component& aComponent) {
            if (auto* typed = dynamic_cast<T*>(&aComponent)) {
                (typed->*aOperation)();
                return true;
            }
            return false;
        });
    }
    /// Calls `aName` on the enabled components of `aObject` that have it; false (with a
    /// warning) when none has.
    static bool Invoke(SceneObject& aObject, std::string_view aName);

private:
    using Handler = std::function<bool(Component&)>;
    static void Add(std::string aName, std::type_index aKind, Handler aHandler);
};

}  // namespace Platform
