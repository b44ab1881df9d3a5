#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

enum class Space { Self, World };

/// Position, rotation and scale of a scene object, and its place in the hierarchy.
/// Owns the child scene objects, in order. World axes: x along the track, y up, z depth;
/// an object's forward is its +z.
class Transform final : public Component {
public:
    /// Never cloned on its own: `Instantiate` builds each object's.
    Transform() = default;

    // Hierarchy ------------------------------------------------------------------------
    [[nodiscard]] Transform* Parent() const { return _parent; }
    /// Moves the object under `aParent` (null: to the root of its scene), keeping its
    /// world placement when `aWorldPositionStays`.
    void SetParent(Transform* aParent, bool aWorldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform& GetChild(int aIndex) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int aIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Descendant by name or by a path of names ("Stage/Ball").
    [[nodiscard]] Transform* Find(std::string_view aPath) const;
    [[nodiscard]] bool IsChildOf(const Transform& aAncestor) const;
    [[nodiscard]] Transform& Root();

    // Local placement ------------------------------------------------------------------
    [[nodiscard]] glm::vec3 LocalPosition() const { return _localPosition; }
    void LocalPosition(const glm::vec3& aValue) { _localPosition = aValue; }
    [[nodiscard]] glm::quat LocalRotation() const { return _localRotation; }
    void LocalRotation(const glm::quat& aValue) { _localRotation = glm::normalize(aValue); }
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    void LocalScale(const glm::vec3& aValue) { _localScale = aValue; }
    /// Euler angles in degrees, applied z, then x, then y.
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void LocalEulerAngles(const glm::vec3& aDegrees);

    // World placement ------------------------------------------------------------------
    [[nodiscard]] glm::vec3 Position() const;
    void Position(const glm::vec3& aValue);
    [[nodiscard]] glm::quat Rotation() const;
    void Rotation(const glm::quat& aValue);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void EulerAngles(const glm::vec3& aDegrees);
    [[nodiscard]] glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& aPosition, const glm::quat& aRotation);

    [[nodiscard]] glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] glm::mat4 LocalMatrix() const;
    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;

    // Conversions ----------------------------------------------------------------------
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& aLocal) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& aWorld) const;
    /// Directions ignore scale; vectors do not.
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& aLocal) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& aWorld) const;
    [[nodiscard]] glm::vec3 TransformVector(const glm::vec3& aLocal) const;
    [[nodiscard]] glm::vec3 InverseTransformVector(const glm::vec3& aWorld) const;

    // Operations -----------------------------------------------------------------------
    void Translate(const glm::vec3& aOffset, Space aSpace = Space::Self);
    void Rotate(const glm::vec3& aEulerDegrees, Space aSpace = Space::Self);
    void Rotate(const glm::vec3& aAxis, float aDegrees, Space aSpace = Space::Self);
    /// Turns the forward (+z) axis towards `aTarget`, keeping `aWorldUp` as close to up
    /// as the direction allows.
    void LookAt(const glm::vec3& aTarget, const glm::vec3& aWorldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& aTarget, const glm::vec3& aWorldUp = glm::vec3(0, 1, 0)) {
        LookAt(aTarget.Position(), aWorldUp);
    }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend struct SceneInternals;

    /// The list that owns this object: the parent's children or the scene's roots.
    [[nodiscard]] std::vector<std::unique_ptr<SceneObject>>* SiblingList() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

/// Rotation whose +z points along `aForward` and whose +y lies towards `aUp`.
[[nodiscard]] glm::quat LookRotation(const glm::vec3& aForward,
                                     const glm::vec3& aUp = glm::vec3(0, 1, 0));
/// Rotation from Euler angles in degrees, applied z, then x, then y.
[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& aDegrees);
/// Euler angles in degrees (each in [0, 360)) of a rotation, inverse of `EulerToQuat`.
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& aRotation);

}  // namespace Platform
