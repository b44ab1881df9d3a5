#include "platform/physics/InternalEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Platform::PhysicsDetail {

namespace {

/// Vertices closer than a threshold share one id: meshes repeat positions at texture
/// seams and around caps, and those edges are still shared.
class VertexWelder {
public:
    VertexWelder(const std::vector<btVector3>& aVertices, btScalar aThresholdSquared)
        : _vertices(aVertices),
          _thresholdSquared(aThresholdSquared),
          _threshold(std::sqrt(aThresholdSquared)),
          _cellSize(std::max(32.0f * _threshold, 1e-6f)) {}

    /// Each vertex's id: the id of the first vertex within the threshold of it.
    [[nodiscard]] std::vector<int> Weld() {
        const int count = static_cast<int>(_vertices.size());
        std::size_t slots = 16;
        while (slots < 2 * _vertices.size()) {
            slots *= 2;
        }
        _mask = slots - 1;
        _head.assign(slots, -1);
        _next.assign(_vertices.size(), -1);
        std::vector<int> ids(_vertices.size());
        for (int v = 0; v < count; ++v) {
            const int first = FirstNear(v);
            ids[v] = first < v ? ids[first] : v;
            // Only earlier vertices are in the table, so the first one found near is the
            // lowest-numbered.
            const std::size_t slot = KeyOf(CellOf(_vertices[v])) & _mask;
            _next[v] = _head[slot];
            _head[slot] = v;
        }
        return ids;
    }

private:
    using Cell = std::array<std::int64_t, 3>;

    [[nodiscard]] Cell CellOf(const btVector3& aPoint) const {
        Cell cell{};
        for (int axis = 0; axis < 3; ++axis) {
            // Far or broken coordinates all land in one clamped cell; the distance test
            // still tells them apart.
            const btScalar scaled = std::clamp(aPoint[axis] / _cellSize, -1e15f, 1e15f);
            cell[axis] = std::isfinite(scaled) ? static_cast<std::int64_t>(std::floor(scaled)) : 0;
        }
        return cell;
    }

    /// A hash of the cell; cells sharing a table slot only cost a few distance tests.
    [[nodiscard]] static std::uint64_t KeyOf(const Cell& aCell) {
        std::uint64_t key = 0;
        for (const std::int64_t part : aCell) {
            key = (key ^ static_cast<std::uint64_t>(part)) * 0x100000001b3ull;
            key ^= key >> 29;
        }
        return key;
    }

    /// The lowest-numbered earlier vertex within the threshold of `aVertex` (itself if
    /// none). Cells are much wider than the threshold, so only the cells across a face
    /// the point lies near can hold its neighbours.
    [[nodiscard]] int FirstNear(int aVertex) const {
        const btVector3& point = _vertices[aVertex];
        const Cell home = CellOf(point);
        std::array<std::array<int, 2>, 3> steps{};  // per axis: first and last step
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar low = static_cast<btScalar>(home[axis]) * _cellSize;
            // Twice the threshold: the cell's bounds and the point's cell are rounded.
            steps[axis] = {point[axis] - low < 2.0f * _threshold ? -1 : 0,
                           low + _cellSize - point[axis] < 2.0f * _threshold ? 1 : 0};
        }
        int first = aVertex;
        for (int dx = steps[0][0]; dx <= steps[0][1]; ++dx) {
            for (int dy = steps[1][0]; dy <= steps[1][1]; ++dy) {
                for (int dz = steps[2][0]; dz <= steps[2][1]; ++dz) {
                    const Cell cell{home[0] + dx, home[1] + dy, home[2] + dz};
                    for (int u = _head[KeyOf(cell) & _mask]; u >= 0; u = _next[u]) {
                        if (u < first && (_vertices[u] - point).length2() < _thresholdSquared) {
                            first = u;
                        }
                    }
                }
            }
        }
        return first;
    }

    const std::vector<btVector3>& _vertices;
    btScalar _thresholdSquared;
    btScalar _threshold;
    btScalar _cellSize;
    std::size_t _mask = 0;
    std::vector<int> _head;  // per table slot: the last vertex put there
    std::vector<int> _next;  // per vertex: the one put in its slot before it
};

/// The triangles around each welded vertex, as one array sliced by vertex.
struct VertexTriangles {
    std::vector<int> start;  // vertex v's triangles are triangles[start[v] .. start[v + 1])
    std::vector<int> triangles;

    VertexTriangles(const std::vector<int>& aIds, const std::vector<int>& aIndices,
                    const std::vector<bool>& aUsable) {
        start.assign(aIds.size() + 1, 0);
        const int count = static_cast<int>(aIndices.size() / 3);
        for (int t = 0; t < count; ++t) {
            for (int k = 0; aUsable[t] && k < 3; ++k) {
                ++start[aIds[aIndices[3 * t + k]] + 1];
            }
        }
        for (std::size_t v = 1; v < start.size(); ++v) {
            start[v] += start[v - 1];
        }
        triangles.resize(static_cast<std::size_t>(start.back()));
        std::vector<int> next(start.begin(), start.end() - 1);
        for (int t = 0; t < count; ++t) {
            for (int k = 0; aUsable[t] && k < 3; ++k) {
                triangles[next[aIds[aIndices[3 * t + k]]]++] = t;
            }
        }
    }
};

/// A triangle's corners and unit normal (by its winding).
struct Face {
    std::array<btVector3, 3> corners;
    btVector3 normal;
};

/// How two faces meet along their shared edge; the same seen from either face.
struct Bend {
    std::array<btVector3, 2> into;  // from the edge into each face, in its plane
    bool flat = true;
    btScalar angle = 0;  // 0 when flat, up to pi for a face folded back onto the other
    btScalar cos = 1;
    btScalar sin = 0;
};

/// `aSharedA` and `aSharedB`: the edge's corners in each face, pairwise at one place.
Bend MeasureBend(const Face& aA, const Face& aB, const std::array<int, 2>& aSharedA,
                 const std::array<int, 2>& aSharedB, const btTriangleInfoMap& aMap) {
    const auto& a = aA.corners;
    const auto& b = aB.corners;
    const btVector3 edge = (a[aSharedA[1]] - a[aSharedA[0]]).normalize();
    Bend bend;
    btVector3& intoA = bend.into[0];
    btVector3& intoB = bend.into[1];
    intoA = edge.cross(aA.normal).normalize();
    if (intoA.dot(a[3 - aSharedA[0] - aSharedA[1]] - a[aSharedA[0]]) < 0) {
        intoA = -intoA;
    }
    intoB = edge.cross(aB.normal).normalize();
    if (intoB.dot(b[3 - aSharedB[0] - aSharedB[1]] - b[aSharedB[0]]) < 0) {
        intoB = -intoB;
    }
    const btVector3 axis = intoA.cross(intoB);
    bend.flat = axis.length2() < aMap.m_planarEpsilon;
    if (!bend.flat) {
        const btScalar along = intoA.dot(intoB);
        const btScalar across = axis.length();  // sine of the angle between intoA and intoB
        const btScalar length = std::sqrt(along * along + across * across);
        bend.angle = SIMD_PI - std::atan2(across, along);
        bend.cos = -along / length;
        bend.sin = across / length;
    }
    return bend;
}

/// Records on face `aOwn` its edge shared with `aOther` (corners `aSharedOwn` and
/// `aSharedOther`, in the own face's corner order) the way Bullet encodes it: the
/// signed bend from this face to the other, whether it is convex, and whether the
/// other face's normal must be flipped to match.
void RecordEdge(const Face& aOwn, const Face& aOther, std::array<int, 2> aSharedOwn,
                std::array<int, 2> aSharedOther, const Bend& aBend, int aSide,
                btTriangleInfo& aInfo) {
    // The edge between corners 0 and 2 is the edge V2V0: run it from 2 to 0.
    if (aSharedOwn[0] == 0 && aSharedOwn[1] == 2) {
        std::swap(aSharedOwn[0], aSharedOwn[1]);
        std::swap(aSharedOther[0], aSharedOther[1]);
    }
    const auto& own = aOwn.corners;
    const int sum = aSharedOwn[0] + aSharedOwn[1];
    const btVector3& normal = aOwn.normal;
    // The other face's normal wound as (shared 1, shared 0, other corner).
    const btVector3 otherNormal =
        aSharedOther[0] == (aSharedOther[1] + 1) % 3 ? aOther.normal : -aOther.normal;
    const bool convex = !aBend.flat && normal.dot(aBend.into[1 - aSide]) < 0;
    const btScalar corrected = convex ? aBend.angle : -aBend.angle;
    static constexpr int CONVEX[4] = {0, TRI_INFO_V0V1_CONVEX, TRI_INFO_V2V0_CONVEX,
                                      TRI_INFO_V1V2_CONVEX};
    static constexpr int SWAP[4] = {0, TRI_INFO_V0V1_SWAP_NORMALB, TRI_INFO_V2V0_SWAP_NORMALB,
                                    TRI_INFO_V1V2_SWAP_NORMALB};
    // This face's normal turned by -corrected about the edge should be the other's.
    const btVector3 turnAxis = (sum == 1   ? own[0] - own[1]
                                : sum == 2 ? own[2] - own[0]
                                           : own[1] - own[2])
                                   .normalize();
    const btScalar turnSin = convex ? -aBend.sin : aBend.sin;
    const btVector3 turned = normal * aBend.cos + turnAxis.cross(normal) * turnSin;
    if (turned.dot(otherNormal) < 0) {
        aInfo.m_flags |= SWAP[sum];
    }
    if (convex) {
        aInfo.m_flags |= CONVEX[sum];
    }
    (sum == 1   ? aInfo.m_edgeV0V1Angle
     : sum == 2 ? aInfo.m_edgeV2V0Angle
                : aInfo.m_edgeV1V2Angle) = -corrected;
}

}  // namespace

void BuildInternalEdgeInfo(const std::vector<btVector3>& aVertices,
                           const std::vector<int>& aIndices, btTriangleInfoMap& aMap) {
    const int count = static_cast<int>(aIndices.size() / 3);
    std::vector<Face> faces(static_cast<std::size_t>(count));
    std::vector<bool> usable(static_cast<std::size_t>(count));  // degenerate ones are left out
    for (int t = 0; t < count; ++t) {
        Face& face = faces[t];
        for (int k = 0; k < 3; ++k) {
            face.corners[k] = aVertices[aIndices[3 * t + k]];
        }
        const btVector3 cross =
            (face.corners[1] - face.corners[0]).cross(face.corners[2] - face.corners[0]);
        usable[t] = cross.length2() > aMap.m_zeroAreaThreshold;
        face.normal = usable[t] ? cross.normalized() : btVector3(0, 0, 0);
    }
    const std::vector<int> ids = VertexWelder(aVertices, aMap.m_equalVertexThreshold).Weld();
    const VertexTriangles around(ids, aIndices, usable);
    std::vector<int> welded(aIndices.size());  // each triangle's corners as welded ids
    for (std::size_t i = 0; i < aIndices.size(); ++i) {
        welded[i] = ids[aIndices[i]];
    }
    auto idAt = [&](int aTriangle, int aCorner) { return welded[3 * aTriangle + aCorner]; };
    auto holds = [&](int aTriangle, int aId) {
        return idAt(aTriangle, 0) == aId || idAt(aTriangle, 1) == aId || idAt(aTriangle, 2) == aId;
    };

    std::vector<btTriangleInfo> infos(static_cast<std::size_t>(count));
    std::vector<bool> touched(static_cast<std::size_t>(count));
    // Each pair of neighbours once: from the lower-numbered one, through the edge's
    // first corner.
    for (int a = 0; a < count; ++a) {
        if (!usable[a]) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const int from = idAt(a, k);
            const int to = idAt(a, (k + 1) % 3);
            if (from == to) {
                continue;
            }
            for (int i = around.start[from]; i < around.start[from + 1]; ++i) {
                const int b = around.triangles[i];
                if (b <= a || !holds(b, to)) {
                    continue;
                }
                // The corners A and B share, in A's corner order; a triangle on all
                // three of A's corners is a duplicate and bends nothing.
                std::array<int, 2> sharedA{};
                std::array<int, 2> sharedB{};
                int shared = 0;
                for (int ca = 0; ca < 3 && shared <= 2; ++ca) {
                    for (int cb = 0; cb < 3; ++cb) {
                        if (idAt(a, ca) == idAt(b, cb)) {
                            if (shared < 2) {
                                sharedA[shared] = ca;
                                sharedB[shared] = cb;
                            }
                            ++shared;
                        }
                    }
                }
                if (shared != 2) {
                    continue;
                }
                const Bend bend = MeasureBend(faces[a], faces[b], sharedA, sharedB, aMap);
                RecordEdge(faces[a], faces[b], sharedA, sharedB, bend, 0, infos[a]);
                if (sharedB[0] > sharedB[1]) {  // B's view, in B's corner order
                    std::swap(sharedA[0], sharedA[1]);
                    std::swap(sharedB[0], sharedB[1]);
                }
                RecordEdge(faces[b], faces[a], sharedB, sharedA, bend, 1, infos[b]);
                touched[a] = true;
                touched[b] = true;
            }
        }
    }
    for (int t = 0; t < count; ++t) {
        if (touched[t]) {
            aMap.insert(t, infos[t]);  // part 0: the key is the triangle's index
        }
    }
}

}  // namespace Platform::PhysicsDetail
