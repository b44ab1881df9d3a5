/*
 * Stores each object's placement relative to its parent and moves objects between the lists that
 * own them. No world value is cached: world reads walk up the _parent chain and compose on the
 * way, and world setters convert into the parent's space before storing. Moving a parent therefore
 * carries its subtree along, and a world read costs more the deeper the object sits. SetParent
 * hands the owning pointer from one list to another, then lets Lifecycle recompute activation.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/base/Diagnostics.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

// Folds an angle into [0, 360). fmod keeps the sign of its input, so 725 gives 5, while -30 stays
// -30 and needs the extra turn to become 330.
float WrapDegrees(float aDegrees) {
    float wrapped = std::fmod(aDegrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which lies outside
    // the range, so it becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

// Hierarchy ----------------------------------------------------------------------------

Transform& Transform::GetChild(int aIndex) const {
    // at() checks the range: a negative index converts to a huge unsigned one and throws
    // std::out_of_range like one past the end.
    return _children.at(aIndex)->Transform();
}

std::vector<std::unique_ptr<SceneObject>>* Transform::SiblingList() const {
    if (_parent != nullptr) {
        return &_parent->_children;
    }
    // Only root objects carry _scene, so it is consulted only once there is no parent.
    Scene* scene = Object()._scene;
    return scene != nullptr ? &scene->_roots : nullptr;  // null: a template root
}

int Transform::GetSiblingIndex() const {
    const auto* list = SiblingList();
    if (list == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == &Object()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index is the final position, counted after the object has been taken out. With A B C D,
// moving A to 2 erases it (B C D) and inserts at 2, giving B C A D. Out-of-range values clamp to
// the ends.
void Transform::SetSiblingIndex(int aIndex) {
    auto* list = SiblingList();
    if (list == nullptr) {
        return;
    }
    const int from = GetSiblingIndex();
    const int to = std::clamp(aIndex, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    auto moved = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling() {
    // Any index past the end would do; SetSiblingIndex clamps it to the last slot.
    SetSiblingIndex(1 << 30);
}

// Consumes one name per level, looking at direct children only. "Stage/Ball" picks the first child
// named Stage, then its first child named Ball. There is no backtracking: if a second Stage holds
// the Ball, the result is null.
Transform* Transform::Find(std::string_view aPath) const {
    const Transform* at = this;
    while (!aPath.empty() && at != nullptr) {
        const std::size_t slash = aPath.find('/');
        const std::string_view name = aPath.substr(0, slash);
        aPath = slash == std::string_view::npos ? std::string_view{} : aPath.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : at->_children) {
            if (child->Name() == name) {
                next = &child->Transform();
                break;
            }
        }
        at = next;
    }
    // Still being at the start means the path was empty, which counts as not found.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// The walk starts at this transform, so a transform counts as a child of itself; SetParent relies
// on that to refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform& aAncestor) const {
    for (const Transform* at = this; at != nullptr; at = at->_parent) {
        if (at == &aAncestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent != nullptr) {
        at = at->_parent;
    }
    return *at;
}

void Transform::SetParent(Transform* aParent, bool aWorldPositionStays) {
    if (aParent == _parent) {
        return;
    }
    SceneObject& object = Object();
    if (aParent != nullptr && aParent->IsChildOf(*this)) {
        Diagnostics::Error("cannot parent `" + object.Name() + "` under its own descendant `" +
                           aParent->Object().Name() + "`");
        return;
    }
    Scene* scene = object.GetScene();
    auto* list = SiblingList();
    if (list == nullptr) {
        Diagnostics::Error("`" + object.Name() +
                           "` is a template root; instantiate it instead of reparenting it");
        return;
    }
    // World placement has to be read before relinking, because these getters go through the old
    // _parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    // Take the object out of its current owner.
    std::unique_ptr<SceneObject> owned;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == &object) {
            owned = std::move(*it);
            list->erase(it);
            break;
        }
    }
    if (aParent != nullptr) {
        // An object has either a parent or its own _scene, not both. SiblingList and GetScene
        // depend on this, so both fields change together with the owning list.
        object._scene = nullptr;
        _parent = aParent;
        aParent->_children.push_back(std::move(owned));
    } else {
        _parent = nullptr;
        object._scene = scene;
        scene->_roots.push_back(std::move(owned));
    }

    if (aWorldPositionStays) {
        // The setters convert through _parent, which already is the new one, so the local values
        // come out relative to it.
        Position(position);
        Rotation(rotation);
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // A zero-scaled parent leaves nothing to recover on that axis.
            if (std::abs(parentScale[axis]) > 1e-6f) {
                // World scale 6 under a parent scaled 2 gives local 3. On a skipped axis the old
                // local scale stays.
                _localScale[axis] = scale[axis] / parentScale[axis];
            }
        }
    }
    // Activity depends on the ancestors, so a move under an inactive parent, or out of one, can
    // change it for the whole subtree.
    Lifecycle::RefreshActivation(object);
}

// Placement ----------------------------------------------------------------------------

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(_localRotation);
}
void Transform::LocalEulerAngles(const glm::vec3& aDegrees) {
    _localRotation = EulerToQuat(aDegrees);
}

glm::mat4 Transform::LocalMatrix() const {
    // Translation · rotation · scale composed in place: the same numbers as multiplying
    // the three matrices out, without the two full matrix products.
    glm::mat4 m = glm::mat4_cast(_localRotation);
    // Scaling the columns equals multiplying by the scale matrix on the right, so scale acts
    // before rotation.
    m[0] *= _localScale.x;
    m[1] *= _localScale.y;
    m[2] *= _localScale.z;
    m[3] = glm::vec4(_localPosition, 1.0f);
    return m;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    // Only the parent's matrix is applied: an object's own rotation and scale do not move its
    // origin.
    return _parent ? glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f))
                   : _localPosition;
}

void Transform::Position(const glm::vec3& aValue) {
    _localPosition =
        _parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(aValue, 1.0f)) : aValue;
}

glm::quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::Rotation(const glm::quat& aValue) {
    // World rotation is parent * local, so local is inverse(parent) * world. Normalizing keeps
    // rounding errors from building up over repeated updates.
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * aValue : aValue);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::EulerAngles(const glm::vec3& aDegrees) {
    Rotation(EulerToQuat(aDegrees));
}

glm::vec3 Transform::LossyScale() const {
    // A per-axis product that ignores rotation: parent (2, 1, 1) and child (3, 1, 1) give (6, 1,
    // 1) even if the child is turned. For a rotated child of an unevenly scaled parent it is only
    // an approximation.
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation) {
    Position(aPosition);
    Rotation(aRotation);
}

// Conversions --------------------------------------------------------------------------

glm::vec3 Transform::TransformPoint(const glm::vec3& aLocal) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(aLocal, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& aWorld) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(aWorld, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& aLocal) const {
    return Rotation() * aLocal;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& aWorld) const {
    return glm::inverse(Rotation()) * aWorld;
}
glm::vec3 Transform::TransformVector(const glm::vec3& aLocal) const {
    // With w = 0 the translation column drops out, leaving rotation and scale; points use w = 1 to
    // include it.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(aLocal, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& aWorld) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(aWorld, 0.0f));
}

// Operations ---------------------------------------------------------------------------

void Transform::Translate(const glm::vec3& aOffset, Space aSpace) {
    // A Self offset is rotated but not scaled, so an object scaled by 2 still moves one world unit
    // for an offset of length 1.
    Position(Position() + (aSpace == Space::Self ? TransformDirection(aOffset) : aOffset));
}

void Transform::Rotate(const glm::vec3& aEulerDegrees, Space aSpace) {
    const glm::quat delta = EulerToQuat(aEulerDegrees);
    if (aSpace == Space::Self) {
        // Delta on the right turns about the object's own axes; on the left, as in the World
        // branch, about the world's.
        LocalRotation(_localRotation * delta);
    } else {
        Rotation(delta * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& aAxis, float aDegrees, Space aSpace) {
    // A near-zero axis has no direction and normalizing it would yield NaN, so the call does
    // nothing.
    if (glm::dot(aAxis, aAxis) < 1e-12f) {
        return;
    }
    const glm::quat delta = glm::angleAxis(glm::radians(aDegrees), glm::normalize(aAxis));
    if (aSpace == Space::Self) {
        LocalRotation(_localRotation * delta);
    } else {
        Rotation(delta * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& aTarget, const glm::vec3& aWorldUp) {
    const glm::vec3 direction = aTarget - Position();
    // The squared length is compared, so targets closer than about 1e-6 leave the rotation as it
    // was.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    Rotation(LookRotation(direction, aWorldUp));
}

// Free functions -----------------------------------------------------------------------

glm::quat LookRotation(const glm::vec3& aForward, const glm::vec3& aUp) {
    if (glm::dot(aForward, aForward) < 1e-12f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 z = glm::normalize(aForward);
    // Up cross forward gives right in this axis convention: up (0, 1, 0) and forward (0, 0, 1)
    // give (1, 0, 0).
    glm::vec3 x = glm::cross(aUp, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Forward is parallel to up: any right axis perpendicular to forward will do.
        x = glm::cross(std::abs(z.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
    }
    x = glm::normalize(x);
    // Recomputed rather than taken from aUp, which need not be perpendicular to forward; the three
    // axes must be orthonormal for quat_cast.
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat EulerToQuat(const glm::vec3& aDegrees) {
    const glm::vec3 r = glm::radians(aDegrees);
    // The rightmost factor acts first: z, then x, then y. QuatToEuler reads its matrix entries on
    // the assumption of this order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& aRotation) {
    // R = Ry * Rx * Rz; m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(aRotation));
    // This entry is -sin(x). Rounding can push it slightly beyond 1, where asin returns NaN, hence
    // the clamp.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis and only their combination is
        // defined. All of it goes to y: (90, 50, 20) comes back as about (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

}  // namespace Platform
