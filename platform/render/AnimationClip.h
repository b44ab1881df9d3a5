#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

template <class T>
class TypeBuilder;

class Transform;

/// A procedural transform animation: key-framed local position, rotation (Euler degrees)
/// or scale of the animated object or of a descendant by path, and timed events.
class AnimationClip {
public:
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    struct Key {
        float time = 0.0f;
        glm::vec3 value{0.0f};
        static void Describe(TypeBuilder<Key>& aType);
    };
    struct Curve {
        std::string path;  // "" for the animated object itself, else "Arm/Hammer"
        Property property = Property::LocalPosition;
        std::vector<Key> keys;  // in increasing time
        static void Describe(TypeBuilder<Curve>& aType);
    };
    /// At `time` seconds the animator calls the operation `functionName` on the
    /// components of its object.
    struct Event {
        float time = 0.0f;
        std::string functionName;
        static void Describe(TypeBuilder<Event>& aType);
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Event> events;

    /// The curve's value at `aTime` (clamped to its keys, linear between them).
    [[nodiscard]] static glm::vec3 Evaluate(const Curve& aCurve, float aTime);
    /// Poses `aRoot`'s subtree at `aTime`, blended with weight `aWeight` (0..1) over the
    /// pose it has now. Curves whose path is not found are skipped.
    void Sample(Transform& aRoot, float aTime, float aWeight = 1.0f) const;

    static void Describe(TypeBuilder<AnimationClip>& aType);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Platform
