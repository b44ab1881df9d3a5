/*
 * Turns a mesh field into the name of a built-in builder and back. Reading searches a table of
 * names and builder functions, and the first match builds its mesh into a slot of the shared
 * `ResourcesState`, so later reads of that name hand out the same pointer. Writing gives the
 * mesh's own name, which has to be one of the table's names to be read again.
 */
#include "platform/resources/MeshField.h"

#include <array>

#include "platform/geometry/MeshBuilders.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ReadContext.h"
#include "platform/resources/ResourcesState.h"

namespace Platform {

namespace {

/// `aMesh` with `aDistant` drawn for it below `aBelowPixels` of radius on screen. The
/// stand-ins' edges stray from the full shapes' by under half a pixel there.
MeshPtr WithDistant(MeshPtr aMesh, MeshPtr aDistant, float aBelowPixels) {
    // Changes the mesh passed in and returns that same pointer, so it must run on a freshly built
    // mesh, before anyone shares it.
    aMesh->distant = std::move(aDistant);
    aMesh->distantBelowPixels = aBelowPixels;
    return aMesh;
}

struct BuiltInMesh {
    const char* name;
    MeshPtr (*build)();
};

// An entry's position is also its slot in `builtInMeshes`, so the array size and the slot count
// come from one constant.
constexpr std::array<BuiltInMesh, ResourcesState::BUILT_IN_MESHES> BUILT_IN_MESHES = {{
    {"Sphere",
     [] { return WithDistant(MeshBuilders::Sphere(), MeshBuilders::Sphere(0.5f, 16, 8), 16.0f); }},
    {"Icosphere",
     [] {
         return WithDistant(MeshBuilders::Icosphere(), MeshBuilders::Icosphere(0.5f, 1), 8.0f);
     }},
    {"Box", [] { return MeshBuilders::Box(); }},
    {"Cylinder", [] { return MeshBuilders::Cylinder(); }},
    {"Capsule",
     [] {
         return WithDistant(MeshBuilders::Capsule(), MeshBuilders::Capsule(0.5f, 2.0f, 12, 4),
                            15.0f);
     }},
    {"Plane", [] { return MeshBuilders::Plane(); }},
    {"Quad", [] { return MeshBuilders::Quad(); }},
}};

}  // namespace

void FieldCodec<MeshPtr>::Read(const Json& aValue, MeshPtr& aOut, ReadContext& aContext) {
    if (aValue.is_null()) {
        aOut = nullptr;
        return;
    }
    std::string names;
    // Names are gathered along the way for the failure message. A value that is not a string
    // matches no entry and ends in that same failure.
    for (std::size_t i = 0; i < BUILT_IN_MESHES.size(); ++i) {
        const BuiltInMesh& mesh = BUILT_IN_MESHES[i];
        if (aValue.is_string() && aValue.get_ref<const std::string&>() == mesh.name) {
            // One mesh per builder for the run, so renderers of it batch together.
            MeshPtr& slot = Current<ResourcesState>::Get().builtInMeshes[i];
            if (!slot) {
                slot = mesh.build();
            }
            aOut = slot;
            return;
        }
        names += (names.empty() ? "" : ", ") + std::string(mesh.name);
    }
    aContext.Fail("expected a mesh (" + names + ") or null, found " + DescribeJson(aValue));
}

Json FieldCodec<MeshPtr>::Write(const MeshPtr& aValue) {
    // A null mesh becomes JSON null, which `Read` turns back into a null pointer.
    return aValue ? Json(aValue->name) : Json(nullptr);
}

}  // namespace Platform
