#include "platform/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <algorithm>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/InternalEdges.h"

namespace Platform::PhysicsDetail {

/// Vertex and index copies a triangle-mesh shape reads, with its edge information.
struct TriangleData {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btTriangleInfoMap edges;
};

BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() {
    shape.reset();  // before the triangle data it points into
}

namespace {

// Balls may roll on either face of a track's triangles.
constexpr int DOUBLE_SIDED = BT_TRIANGLE_CONVEX_DOUBLE_SIDED | BT_TRIANGLE_CONCAVE_DOUBLE_SIDED;

// Bullet's compressed tree numbers a part's triangles in 21 bits (the rest name the part).
constexpr int MAX_MESH_TRIANGLES = 1 << 21;

// Hull margin: Bullet pads convex hulls outward by their margin; keep it thin.
constexpr float HULL_MARGIN = 0.01f;

float MaxAbs(float aA, float aB) {
    return std::max(std::abs(aA), std::abs(aB));
}

BuiltShape Failed(std::string aError) {
    BuiltShape built;
    built.error = std::move(aError);
    return built;
}

BuiltShape Built(std::unique_ptr<btCollisionShape> aShape) {
    BuiltShape built;
    built.shape = std::move(aShape);
    return built;
}

BuiltShape BuildCapsule(const ColliderShape& aShape, const glm::vec3& aScale) {
    const int axis = std::clamp(aShape.direction, 0, 2);
    const float side = MaxAbs(aScale[(axis + 1) % 3], aScale[(axis + 2) % 3]);
    const float radius = aShape.radius * side;
    const float height = std::max(aShape.height * std::abs(aScale[axis]), 2.0f * radius);
    const float cylinder = height - 2.0f * radius;
    switch (axis) {
        case 0:
            return Built(std::make_unique<btCapsuleShapeX>(radius, cylinder));
        case 2:
            return Built(std::make_unique<btCapsuleShapeZ>(radius, cylinder));
        default:
            return Built(std::make_unique<btCapsuleShape>(radius, cylinder));
    }
}

std::string CheckMesh(const ColliderShape& aShape) {
    if (!aShape.mesh) {
        return "no mesh";
    }
    if (!aShape.mesh->IsValid()) {
        return "mesh `" + aShape.mesh->name + "` has indices out of range";
    }
    if (aShape.mesh->TriangleCount() == 0) {
        return "mesh `" + aShape.mesh->name + "` has no triangles";
    }
    return {};
}

BuiltShape BuildHull(const ColliderShape& aShape, const glm::vec3& aScale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& position : aShape.mesh->positions) {
        hull->addPoint(ToBt(position * aScale), false);
    }
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(HULL_MARGIN);
    return Built(std::move(hull));
}

BuiltShape BuildTriangleMesh(const ColliderShape& aShape, const glm::vec3& aScale) {
    BuiltShape built;
    built.triangles = std::make_unique<TriangleData>();
    TriangleData& data = *built.triangles;
    const Mesh& mesh = *aShape.mesh;
    data.vertices.reserve(mesh.positions.size());
    for (const glm::vec3& position : mesh.positions) {
        data.vertices.push_back(ToBt(position * aScale));
    }
    for (const auto& submesh : mesh.submeshes) {
        const std::size_t whole = submesh.size() / 3 * 3;
        data.indices.insert(data.indices.end(), submesh.begin(), submesh.begin() + whole);
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(data.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data.vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data.array.addIndexedMesh(part, PHY_INTEGER);
    // Bounds of the triangles' corners, handed over so the shape need not find them in
    // six passes over the triangles.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    for (const int index : data.indices) {
        low.setMin(data.vertices[index]);
        high.setMax(data.vertices[index]);
    }
    data.array.setPremadeAabb(low, high);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(&data.array, true, true);
    BuildInternalEdgeInfo(data.vertices, data.indices, data.edges);
    shape->setTriangleInfoMap(&data.edges);
    built.shape = std::move(shape);
    built.isTriangleMesh = true;
    return built;
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& aShape, const glm::vec3& aScale,
                      bool aAllowTriangleMesh) {
    switch (aShape.kind) {
        case ColliderShape::Kind::Sphere: {
            const float scale = std::max(MaxAbs(aScale.x, aScale.y), std::abs(aScale.z));
            return Built(std::make_unique<btSphereShape>(aShape.radius * scale));
        }
        case ColliderShape::Kind::Box:
            return Built(std::make_unique<btBoxShape>(ToBt(glm::abs(aShape.size * aScale) * 0.5f)));
        case ColliderShape::Kind::Capsule:
            return BuildCapsule(aShape, aScale);
        case ColliderShape::Kind::TriangleMesh:
        case ColliderShape::Kind::ConvexHull: {
            if (std::string error = CheckMesh(aShape); !error.empty()) {
                return Failed(std::move(error));
            }
            if (aShape.kind == ColliderShape::Kind::TriangleMesh && aAllowTriangleMesh) {
                if (aShape.mesh->TriangleCount() > MAX_MESH_TRIANGLES) {
                    return Failed("mesh `" + aShape.mesh->name + "` has " +
                                  std::to_string(aShape.mesh->TriangleCount()) +
                                  " triangles, more than the " +
                                  std::to_string(MAX_MESH_TRIANGLES) +
                                  " a triangle-mesh collider can hold");
                }
                return BuildTriangleMesh(aShape, aScale);
            }
            return BuildHull(aShape, aScale);
        }
    }
    return Failed("unknown shape");
}

namespace {

/// After Bullet's normal fix, a ball touching an inner edge or corner of a triangle
/// still keeps the distance to that edge; measure it to the triangle's plane instead,
/// like the neighbour it is rolling onto, so it does not dip or hop at every edge.
void FlattenSphereContact(btManifoldPoint& aPoint, const btCollisionObjectWrapper& aTriangle,
                          const btCollisionObjectWrapper& aSphere, bool aPointsOnA) {
    if (aSphere.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return;
    }
    const auto& triangle = *static_cast<const btTriangleShape*>(aTriangle.getCollisionShape());
    const btTransform& pose = aTriangle.getWorldTransform();
    btVector3 normal =
        pose.getBasis() * (triangle.m_vertices1[1] - triangle.m_vertices1[0])
                              .cross(triangle.m_vertices1[2] - triangle.m_vertices1[0]);
    if (normal.length2() < SIMD_EPSILON) {
        return;
    }
    normal.normalize();
    // Bullet's normal points from B to A; the sphere's side of the plane, on either face
    // (track generators may wind their triangles either way).
    const btVector3 towardsSphere = aPointsOnA ? -aPoint.m_normalWorldOnB : aPoint.m_normalWorldOnB;
    const btScalar facing = normal.dot(towardsSphere);
    if (std::abs(facing) < 0.999f) {
        return;  // a real corner (or not fixed): leave Bullet's contact
    }
    if (facing < 0.0f) {
        normal = -normal;
    }
    const btVector3 center = aSphere.getWorldTransform().getOrigin();
    const btScalar radius =
        static_cast<const btSphereShape*>(aSphere.getCollisionShape())->getRadius();
    const btScalar distance = (center - pose * triangle.m_vertices1[0]).dot(normal) - radius;
    const btVector3 onSphere = center - normal * radius;
    const btVector3 onPlane = onSphere - normal * distance;
    aPoint.setDistance(distance);
    if (aPointsOnA) {  // A is the triangle
        aPoint.m_positionWorldOnA = onPlane;
        aPoint.m_positionWorldOnB = onSphere;
        aPoint.m_localPointA = aTriangle.getWorldTransform().invXform(onPlane);
        aPoint.m_localPointB = aSphere.getWorldTransform().invXform(onSphere);
    } else {
        aPoint.m_positionWorldOnA = onSphere;
        aPoint.m_positionWorldOnB = onPlane;
        aPoint.m_localPointA = aSphere.getWorldTransform().invXform(onSphere);
        aPoint.m_localPointB = aTriangle.getWorldTransform().invXform(onPlane);
    }
}

}  // namespace

bool AdjustInternalEdgeContact(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0,
                               int aPart0, int aIndex0, const btCollisionObjectWrapper* aWrap1,
                               int aPart1, int aIndex1) {
    // Only objects whose root shape is a triangle mesh ask for this callback, so the
    // triangle side's object is that mesh.
    if (aWrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(aPoint, aWrap0, aWrap1, aPart0, aIndex0, DOUBLE_SIDED);
        FlattenSphereContact(aPoint, *aWrap0, *aWrap1, true);
    } else if (aWrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(aPoint, aWrap1, aWrap0, aPart1, aIndex1, DOUBLE_SIDED);
        FlattenSphereContact(aPoint, *aWrap1, *aWrap0, false);
    }
    return true;
}

}  // namespace Platform::PhysicsDetail
