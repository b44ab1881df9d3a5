#pragma once

#include <cstdint>
#include <vector>

#include "platform/fx/ConvexFracture.h"
#include "platform/fx/LocalEvent.h"
#include "platform/geometry/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {

template <class T>
class TypeBuilder;

class SceneObject;

/// A body that can shatter. `Initialize` prepares convex fragments of its mesh and sets
/// its own rigid body up for the simulation type; `Demolish` then replaces the whole by
/// fragment objects (siblings of the whole, each with a rigid body that may fall asleep
/// at rest, a collider and the fragment's mesh, and a `Debris` life of
/// `fragmentLifetime`), raises `demolished` with itself, and switches the whole's object
/// off. A fragment smaller than `boxFragmentSize` collides as the box around its hull,
/// a larger one as its hull. A body breaks once; an uninitialised body does not break.
class BreakableBody : public Component {
public:
    static constexpr int DYNAMIC = 0;  ///< simulated: falls and is pushed
    static constexpr int STATIC = 4;   ///< held in place until demolished

    /// The mesh to break; when unset, the mesh drawn by the object's renderer.
    MeshPtr mesh;
    int fragmentCount = 8;
    /// Fragments at a depth up to this limit can be demolished again (the whole is at
    /// depth 0): 0 means fragments never break further.
    int depthLimit = 1;
    /// Mass of the whole, shared out among the fragments by volume.
    float mass = 1.0f;
    /// Seconds a fragment lives before it may shrink away (see `Debris`); 0 keeps them.
    float fragmentLifetime = 2.0f;
    /// Fragments whose largest extent (scaled) is below this collide as a box, which the
    /// physics tests far faster against track meshes than a hull; 0 keeps every hull.
    float boxFragmentSize = 0.8f;

    LocalEvent<BreakableBody&> demolished;

    BreakableBody() = default;

    [[nodiscard]] int SimulationType() const { return _simulationType; }
    /// `DYNAMIC` or `STATIC`; other values are refused with an error. Applies at once to
    /// an initialised body.
    void SimulationType(int aType);
    [[nodiscard]] int Depth() const { return _depth; }

    /// Prepares the fragments and the body; again on an initialised body does nothing.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    void Demolish();
    [[nodiscard]] bool IsDemolished() const { return _demolished; }
    /// The fragment objects made by `Demolish` that still exist.
    [[nodiscard]] std::vector<SceneObject*> Fragments() const;

    static void Describe(TypeBuilder<BreakableBody>& aType);

private:
    [[nodiscard]] MeshPtr SourceMesh() const;
    void ApplySimulationType();
    SceneObject& MakeFragment(const ConvexFragment& aFragment, int aIndex, float aMass);
    void AddFragmentCollider(SceneObject& aObject, const ConvexFragment& aFragment,
                             const glm::vec3& aScale) const;

    int _simulationType = DYNAMIC;
    int _depth = 0;
    bool _initialized = false;
    bool _demolished = false;
    std::vector<ConvexFragment> _prepared;
    std::vector<Ref<SceneObject>> _fragments;
};

}  // namespace Platform
