#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "core/inject/Type.h"
#include "platform/scene/Ref.h"

namespace Korvel::Inject {

/// How a resolved object is stored in a member. A member owns or shares what it holds
/// (`std::shared_ptr<T>`) or refers to a scene thing weakly (`Platform::Ref<T>`); plain
/// pointers are refused, since a transient would die as soon as it was assigned.
template <class V>
struct InjectedValue {
    static_assert(sizeof(V) == 0,
                  "an injected member holds a std::shared_ptr<T> or a Platform::Ref<T>");
};

template <class T>
struct InjectedValue<std::shared_ptr<T>> {
    using Pointee = std::remove_cv_t<T>;
    static std::shared_ptr<T> From(const Object& aValue) {
        return std::static_pointer_cast<T>(aValue);
    }
};

template <class T>
struct InjectedValue<Platform::Ref<T>> {
    using Pointee = std::remove_cv_t<T>;
    static Platform::Ref<T> From(const Object& aValue) { return static_cast<T*>(aValue.get()); }
};

/// Builder of a class's table of injected members (see `Type`). Members of a base class
/// are named through the derived class (`&Derived::baseField` works) or taken whole with
/// `Inherit<Base>()`.
template <class T>
class Members {
public:
    explicit Members(MemberLists& aLists) : _lists(aLists) {}

    /// A public data member, resolved by its type and the mark's key.
    template <class V, class C>
    Members& Field(V C::*aField, InjectAttribute aMark = {}) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
        using Value = InjectedValue<V>;
        _lists.fields.push_back({std::move(aMark), &Type::Of<typename Value::Pointee>(),
                                 [aField](void* aObject, const Object& aValue) {
                                     static_cast<T*>(aObject)->*aField = Value::From(aValue);
                                 }});
        return *this;
    }

    /// A property, through its setter; with a same-named getter overload beside it, the
    /// setter is picked by its shape (one argument).
    template <class R, class V, class C>
    Members& Property(R (C::*aSetter)(V), InjectAttribute aMark = {}) {
        static_assert(std::is_base_of_v<C, T>, "the property belongs to another class");
        using Value = InjectedValue<std::remove_cvref_t<V>>;
        _lists.properties.push_back({std::move(aMark), &Type::Of<typename Value::Pointee>(),
                                     [aSetter](void* aObject, const Object& aValue) {
                                         (static_cast<T*>(aObject)->*aSetter)(Value::From(aValue));
                                     }});
        return *this;
    }

    /// Every marked member of the base class B, its fields with the fields and its
    /// properties with the properties.
    template <class B>
    Members& Inherit() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "B is a base of T");
        const MemberLists& base = Type::Of<B>().Injected();
        for (const InjectedMember& member : base.fields) {
            _lists.fields.push_back(Rebased<B>(member));
        }
        for (const InjectedMember& member : base.properties) {
            _lists.properties.push_back(Rebased<B>(member));
        }
        return *this;
    }

private:
    // The base's setter expects a pointer to B; ours receive a pointer to T.
    template <class B>
    static InjectedMember Rebased(const InjectedMember& aMember) {
        return {aMember.mark, aMember.type,
                [assign = aMember.assign](void* aObject, const Object& aValue) {
                    assign(static_cast<B*>(static_cast<T*>(aObject)), aValue);
                }};
    }

    MemberLists& _lists;
};

namespace Detail {

template <class T, class B>
void DescribeWith(void (*aDescribe)(Members<B>&), MemberLists& aLists) {
    Members<T> members(aLists);
    if constexpr (std::is_same_v<T, B>) {
        aDescribe(members);
    } else {
        members.template Inherit<B>();  // the table found is a base class's
    }
}

template <class T>
void DescribeMembers(MemberLists& aLists) {
    if constexpr (requires { &T::InjectedMembers; }) {
        DescribeWith<T>(&T::InjectedMembers, aLists);
    }
}

}  // namespace Detail

}  // namespace Korvel::Inject
