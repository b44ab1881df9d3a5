#pragma once

#include <string>

#include "platform/geometry/Mesh.h"
#include "platform/resources/FieldCodec.h"

// Meshes as a field kind: shared by the renderers and the mesh colliders, which both name
// their mesh by builder.

namespace Platform {

/// A mesh named by builder: "Sphere", "Icosphere", "Box", "Cylinder", "Capsule", "Plane" or
/// "Quad" (default sizes; scale the object). One shared mesh per name for the runtime.
template <>
struct FieldCodec<MeshPtr> {
    static constexpr FieldKind KIND = FieldKind::String;
    static std::string TypeName() { return "mesh"; }
    static void Read(const Json& aValue, MeshPtr& aOut, ReadContext& aContext);
    static Json Write(const MeshPtr& aValue);
};

}  // namespace Platform
