#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/scene/Component.h"

namespace Platform {

/// On a generated track piece: the mesh its generator built, in the piece's own space
/// (the piece sits at the generator's origin). The generator rebuilds it in place, so
/// the renderer and collider that share it follow its `Version`. Built only in code, so
/// it has no description and clones by copy (the clone's generator rebuilds the mesh).
class TrackPiece : public Cloneable<TrackPiece> {
public:
    MeshPtr mesh;
};

}  // namespace Platform
