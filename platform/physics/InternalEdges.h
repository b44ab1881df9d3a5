#pragma once

// Internal: the edge angles that let bodies slide and roll across the inner edges of a
// triangle mesh without catching on them.
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <LinearMath/btVector3.h>
#include <vector>

namespace Platform::PhysicsDetail {

/// Fills `aMap` for the triangles `aIndices` (three per triangle, one mesh part) over
/// `aVertices` with what `btAdjustInternalEdgeContacts` reads: for each edge two
/// triangles share, the angle between them and whether it is convex, as
/// `btGenerateInternalEdgeInfo` computes them. Shared edges come from the mesh's own
/// connectivity (vertices closer than the map's vertex threshold count as one), so
/// this takes time linear in the mesh instead of a tree query per triangle.
void BuildInternalEdgeInfo(const std::vector<btVector3>& aVertices,
                           const std::vector<int>& aIndices, btTriangleInfoMap& aMap);

}  // namespace Platform::PhysicsDetail
