#pragma once

#include <string>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/splines/CrossSection.h"
#include "platform/splines/SplineMeshGenerator.h"

namespace Platform {

/// A closed tube around the spline that a ball rolls through. Its piece is "Tube" and
/// carries the `Tube` marker.
class TubeGenerator : public SplineMeshGenerator {
public:
    static void Describe(TypeBuilder<TubeGenerator>& aType);
    float radius = 1.0f;
    int sides = 12;

protected:
    bool Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
               Mesh& aMesh) override;
    [[nodiscard]] std::string PieceName() const override { return "Tube"; }
    void PreparePiece(SceneObject& aPiece) override;
};

/// An open channel: the lower half of a tube around the spline, open towards the
/// frame's up. Its piece is "HalfTube" and carries the `HalfTube` marker.
class HalfTubeGenerator : public SplineMeshGenerator {
public:
    static void Describe(TypeBuilder<HalfTubeGenerator>& aType);
    float radius = 1.0f;
    int sides = 12;  // pieces of the half circle

protected:
    bool Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
               Mesh& aMesh) override;
    [[nodiscard]] std::string PieceName() const override { return "HalfTube"; }
    void PreparePiece(SceneObject& aPiece) override;
};

/// Volume-mesh builder: rails as closed volumes of a cross-section swept along the
/// spline, one rail per offset (right, up), all in material slot 0. Its piece is
/// "Rails".
class RailGenerator : public SplineMeshGenerator {
public:
    static void Describe(TypeBuilder<RailGenerator>& aType);
    CrossSection crossSection = CrossSection::Circle(0.08f, 12);
    std::vector<glm::vec2> offsets{{-0.35f, -0.45f}, {0.35f, -0.45f}};

protected:
    bool Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
               Mesh& aMesh) override;
    [[nodiscard]] std::string PieceName() const override { return "Rails"; }
};

/// Input-mesh module: copies of input meshes (gears, sleepers) every `spacing` along
/// the spline, taking the entries in turn; each copy's +z follows the spline, +y the
/// frame's up, moved by `offset` (right, up, forward). Its piece is "InputMeshes".
/// Each entry draws with its own materials: the piece's slots are the entries' slots
/// one after another (the generator's own `materials` are not used).
class InputMeshGenerator : public SplineMeshGenerator {
public:
    static void Describe(TypeBuilder<InputMeshGenerator>& aType);
    struct Entry {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  // one per sub-mesh of `mesh`
        static void Describe(TypeBuilder<Entry>& aType);
    };
    std::vector<Entry> meshes;
    float spacing = 1.0f;
    glm::vec3 offset{0.0f};

protected:
    bool Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
               Mesh& aMesh) override;
    [[nodiscard]] std::string PieceName() const override { return "InputMeshes"; }
    void ComposeMaterials(std::vector<MaterialPtr>& aOut) const override;
};

}  // namespace Platform
