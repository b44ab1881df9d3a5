/*
 * Changes single components of a transform's vectors and switches on its direct children. The
 * component setters are generated by one macro, and each goes through SetComponent, which reads
 * the vector, edits it and writes it back.
 */
#include "framework/extensions/TransformExtension.h"

namespace Korvel::Extensions {

namespace {
// The edit is made on a local copy, so nothing reaches the transform until aSet is called with the
// whole vector.
template <class Get, class Set>
void SetComponent(Get aGet, Set aSet, int aIndex, float aValue) {
    glm::vec3 value = aGet();
    value[aIndex] = aValue;
    aSet(value);
}
}  // namespace

// Property names both the getter and the setter overload; Index picks x, y or z as 0, 1 or 2.
#define KORVEL_SET_COMPONENT(Name, Property, Index)                                          \
    void TransformExtension::Name(Platform::Transform& aTransform, float aValue) {           \
        SetComponent([&] { return aTransform.Property(); },                                  \
                     [&](const glm::vec3& aValue3) { aTransform.Property(aValue3); }, Index, \
                     aValue);                                                                \
    }

KORVEL_SET_COMPONENT(SetX, Position, 0)
KORVEL_SET_COMPONENT(SetY, Position, 1)
KORVEL_SET_COMPONENT(SetZ, Position, 2)
KORVEL_SET_COMPONENT(SetLocalX, LocalPosition, 0)
KORVEL_SET_COMPONENT(SetLocalY, LocalPosition, 1)
KORVEL_SET_COMPONENT(SetLocalZ, LocalPosition, 2)
KORVEL_SET_COMPONENT(SetLocalScaleX, LocalScale, 0)
KORVEL_SET_COMPONENT(SetLocalScaleY, LocalScale, 1)
KORVEL_SET_COMPONENT(SetLocalScaleZ, LocalScale, 2)

#undef KORVEL_SET_COMPONENT

void TransformExtension::SetLocalScale(Platform::Transform& aTransform, float aScale) {
    aTransform.LocalScale(glm::vec3(aScale));
}

void TransformExtension::ActivateAll(Platform::Transform& aTransform) {
    // The child count is read again on each pass, so the bound follows a change made while a child
    // is being activated.
    for (int i = 0; i < aTransform.ChildCount(); ++i) {
        Platform::SceneObject& child = aTransform.GetChild(i).Object();
        if (!child.ActiveSelf()) {
            child.SetActive(true);
        }
    }
}

}  // namespace Korvel::Extensions
