// One physics step of a level-like scene through the physics components, beside a bare
// Bullet world holding the same bodies: a ball rolling in a 20,000-triangle tube, 50
// resting boxes and 30 triggers along the tube.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/physics/InternalEdges.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "tests/platform/physics/TestMeshes.h"

namespace {

// Times a 0.02-second physics step of one scene built twice, through the platform's components and
// directly in Bullet, and separately times building the tube's collision shape. The constants and
// position helpers feed both scenes, so their layouts match. Each step benchmark first lets the
// scene settle, then times one step per iteration and puts the ball back at its start when it
// nears the tube's far end. TubeTriangles supplies the mesh to the bare world and to the
// shape-building benchmark, which compares three ways of handling edge information.
constexpr float STEP = 0.02f;
constexpr float TUBE_RADIUS = 1.0f;
constexpr float TUBE_LENGTH = 100.0f;
constexpr int TUBE_SIDES = 40;
constexpr int TUBE_RINGS = 250;  // 40 × 250 × 2 = 20,000 triangles
// Tilts the tube's +x end down, so gravity keeps the ball rolling: over a length of 100 the drop
// is about 8.7.
constexpr float SLOPE_DEGREES = -5.0f;
constexpr float BALL_RADIUS = 0.4f;
constexpr int BOX_COUNT = 50;
constexpr int TRIGGER_COUNT = 30;
constexpr int SETTLE_STEPS = 150;

glm::quat TubeRotation() {
    return Platform::EulerToQuat({0.0f, 0.0f, SLOPE_DEGREES});
}
// In the tube's own axes the centre is at y = -1.0 + 0.4 = -0.6, which rests the ball on the
// wall's lowest line. Rotating the point with the tube keeps that contact.
glm::vec3 BallStart() {
    return TubeRotation() * glm::vec3(0.5f, -TUBE_RADIUS + BALL_RADIUS, 0.0f);
}
// Lays the boxes out in rows of ten, two units apart, so unit boxes don't touch. Index 37 lands at
// x = 14, z = 26. The height 0.5 is half a box, matching a ground whose top is at y = 0.
glm::vec3 BoxPosition(int aIndex) {
    return {static_cast<float>(aIndex % 10) * 2.0f, 0.5f,
            20.0f + static_cast<float>(aIndex / 10) * 2.0f};
}
// The last trigger, index 29, sits 89 units along the tube, before the point at 95 where the ball
// is sent back, so a run passes all of them.
glm::vec3 TriggerPosition(int aIndex) {
    return TubeRotation() * glm::vec3(2.0f + 3.0f * static_cast<float>(aIndex), -0.5f, 0.0f);
}
// The ball starts again near the top once it reaches the far end.
bool PastTheEnd(const glm::vec3& aPosition) {
    // Undoing the slope gives the distance along the tube itself; world x would be slightly
    // shorter.
    return (glm::inverse(TubeRotation()) * aPosition).x > TUBE_LENGTH - 5.0f;
}

// Through the components ----------------------------------------------------------------

void BM_PhysicsStepComponents(benchmark::State& aState) {
    const Platform::Runtime runtime;
    Platform::SceneManager::CreateScene("Bench");
    Platform::SceneObject& tube = Platform::World::Create("Tube");
    tube.Transform().Rotation(TubeRotation());
    tube.AddComponent<Platform::MeshCollider>().Mesh(
        TestSupport::MakeTube(TUBE_RADIUS, TUBE_LENGTH, TUBE_SIDES, TUBE_RINGS));
    Platform::SceneObject& ground = Platform::World::Create("Ground");
    ground.Transform().Position({10.0f, -0.5f, 25.0f});
    ground.AddComponent<Platform::BoxCollider>().Size({40.0f, 1.0f, 20.0f});
    for (int i = 0; i < BOX_COUNT; ++i) {
        Platform::SceneObject& box = Platform::World::Create("Box");
        box.Transform().Position(BoxPosition(i));
        box.AddComponent<Platform::Rigidbody>();
        box.AddComponent<Platform::BoxCollider>();
    }
    for (int i = 0; i < TRIGGER_COUNT; ++i) {
        Platform::SceneObject& trigger = Platform::World::Create("Trigger");
        trigger.Transform().Position(TriggerPosition(i));
        auto& box = trigger.AddComponent<Platform::BoxCollider>();
        box.IsTrigger(true);
    }
    Platform::SceneObject& ball = Platform::World::Create("Ball");
    ball.Transform().Position(BallStart());
    auto& body = ball.AddComponent<Platform::Rigidbody>();
    ball.AddComponent<Platform::SphereCollider>().Radius(BALL_RADIUS);

    // Stepping the world directly keeps the rest of a frame's work out of the measurement.
    auto& world = *Platform::PhysicsDetail::PhysicsWorld::Current();
    // 150 steps are 3 simulated seconds, during which the boxes come to rest on the ground before
    // timing starts.
    for (int i = 0; i < SETTLE_STEPS; ++i) {
        world.Step(STEP);
    }
    for (auto _ : aState) {
        world.Step(STEP);
        if (PastTheEnd(body.Position())) {
            body.Position(BallStart());
            body.Velocity(glm::vec3(0.0f));
        }
    }
}
BENCHMARK(BM_PhysicsStepComponents)->Unit(benchmark::kMicrosecond);

// A bare Bullet world -------------------------------------------------------------------

bool BareEdgeCallback(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0, int aPart0,
                      int aIndex0, const btCollisionObjectWrapper* aWrap1, int aPart1,
                      int aIndex1) {
    // The triangle can be on either side of the contact, while Bullet's adjustment expects it
    // first, hence the swapped arguments in the second branch. The adjustment corrects normals at
    // edges shared by triangles, which would otherwise make a rolling ball bump.
    if (aWrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(aPoint, aWrap0, aWrap1, aPart0, aIndex0);
    } else if (aWrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(aPoint, aWrap1, aWrap0, aPart1, aIndex1);
    }
    return true;
}

btVector3 Bt(const glm::vec3& aValue) {
    return {aValue.x, aValue.y, aValue.z};
}

// The tube's triangles as Bullet reads them: corners, indices and the array over both.
struct TubeTriangles {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    // Keeps raw pointers into the two vectors above, so they must not reallocate once the
    // constructor has run, and a copy of this struct would still point at the original's data.
    btTriangleIndexVertexArray array;

    TubeTriangles() {
        const auto mesh = TestSupport::MakeTube(TUBE_RADIUS, TUBE_LENGTH, TUBE_SIDES, TUBE_RINGS);
        for (const glm::vec3& p : mesh->positions) {
            vertices.push_back(Bt(p));
        }
        indices.assign(mesh->submeshes[0].begin(), mesh->submeshes[0].end());
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        // The index stride is per triangle, not per index: three ints.
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        // btVector3 carries a fourth, padding component, so the stride must be its full size
        // rather than three floats.
        part.m_vertexStride = sizeof(btVector3);
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

// Member order matters: the world uses the four members before it, and the tube's shape points
// into triangles and edges, so those are declared earlier and destroyed later. Shapes come before
// objects so that they outlive the objects using them.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    TubeTriangles triangles;
    btTriangleInfoMap edges;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Not owning; the body belongs to objects.
    btRigidBody* ball = nullptr;

    BareWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        gContactAddedCallback = BareEdgeCallback;
        const glm::quat rotation = TubeRotation();
        auto tube = std::make_unique<btBvhTriangleMeshShape>(&triangles.array, true, true);
        // Also attaches the map to the shape, where the contact callback's adjustment looks it up,
        // so edges must live as long as the shape is in use.
        btGenerateInternalEdgeInfo(tube.get(), &edges);
        auto& tubeObject =
            Static(std::move(tube),
                   btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w)));
        // Bullet calls the global contact callback only when one of the two objects carries this
        // flag. Or-ing it in preserves the static flag set by Static().
        tubeObject.setCollisionFlags(tubeObject.getCollisionFlags() |
                                     btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Bullet takes half extents, so this is the 40 by 1 by 20 ground of the component scene.
        Static(std::make_unique<btBoxShape>(btVector3(20.0f, 0.5f, 10.0f)),
               btTransform(btQuaternion::getIdentity(), btVector3(10.0f, -0.5f, 25.0f)));
        for (int i = 0; i < BOX_COUNT; ++i) {
            Body(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), BoxPosition(i));
        }
        for (int i = 0; i < TRIGGER_COUNT; ++i) {
            auto& trigger =
                Static(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)),
                       btTransform(btQuaternion::getIdentity(), Bt(TriggerPosition(i))));
            // Overlaps are still detected, but the ball passes through without being pushed.
            trigger.setCollisionFlags(trigger.getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        ball = &Body(std::make_unique<btSphereShape>(BALL_RADIUS), BallStart());
    }

    ~BareWorld() {
        // The objects are destroyed before the world, so they are taken out first; otherwise the
        // world's own destructor would reach freed objects.
        for (auto& object : objects) {
            world.removeCollisionObject(object.get());
        }
    }

    btCollisionObject& Static(std::unique_ptr<btCollisionShape> aShape, const btTransform& aPose) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(aShape.get());
        object->setWorldTransform(aPose);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Leaving the static group out of the mask stops the tube, ground and triggers from being
        // paired with each other.
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(aShape));
        objects.push_back(std::move(object));
        // The vector owns pointers, so this reference stays valid when later additions make it
        // grow.
        return *objects.back();
    }

    btRigidBody& Body(std::unique_ptr<btCollisionShape> aShape, const glm::vec3& aPosition) {
        btVector3 inertia;
        // For mass 1 a unit box gets 1/6 about each axis, and the ball 0.4 × 0.4² = 0.064.
        aShape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, aShape.get(), inertia);
        // With no motion state, the body takes its starting pose from here.
        info.m_startWorldTransform.setOrigin(Bt(aPosition));
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0.0f, 0.0488f);                   // the components' default angular drag
        // Otherwise the resting boxes would fall asleep and the step would have less to do.
        body->forceActivationState(DISABLE_DEACTIVATION);  // as the components' bodies
        world.addRigidBody(body.get());
        btRigidBody& result = *body;
        shapes.push_back(std::move(aShape));
        objects.push_back(std::move(body));
        return result;
    }
};

void BM_PhysicsStepBareBullet(benchmark::State& aState) {
    BareWorld bare;
    for (int i = 0; i < SETTLE_STEPS; ++i) {
        // Zero substeps makes Bullet advance by exactly the given time in one step, without
        // accumulating or interpolating.
        bare.world.stepSimulation(STEP, 0, STEP);
    }
    for (auto _ : aState) {
        bare.world.stepSimulation(STEP, 0, STEP);
        const btVector3& at = bare.ball->getWorldTransform().getOrigin();
        if (PastTheEnd({at.x(), at.y(), at.z()})) {
            bare.ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(BallStart())));
            bare.ball->setLinearVelocity(btVector3(0, 0, 0));
        }
    }
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Building the tube's collider (its 20,000 triangles): the BVH alone, then with the edge
// angles from Bullet's `btGenerateInternalEdgeInfo` (a tree query per triangle) or from
// the mesh's shared edges (`BuildInternalEdgeInfo`, what the physics uses).
enum class EdgeInfo { None, Bullet, SharedEdges };

void BM_TubeColliderBuild(benchmark::State& aState) {
    const auto how = static_cast<EdgeInfo>(aState.range(0));
    // Made once outside the loop, so generating the mesh isn't timed.
    TubeTriangles triangles;
    for (auto _ : aState) {
        // The last argument builds the BVH in the constructor, which is all that the None case
        // measures.
        btBvhTriangleMeshShape shape(&triangles.array, true, true);
        btTriangleInfoMap edges;
        if (how == EdgeInfo::Bullet) {
            btGenerateInternalEdgeInfo(&shape, &edges);
        } else if (how == EdgeInfo::SharedEdges) {
            Platform::PhysicsDetail::BuildInternalEdgeInfo(triangles.vertices, triangles.indices,
                                                           edges);
            // BuildInternalEdgeInfo is given no shape, so the map is attached here; Bullet's own
            // function does that itself.
            shape.setTriangleInfoMap(&edges);
        }
        benchmark::DoNotOptimize(edges.size());
        // edges is destroyed before shape, being declared after it, so the pointer is cleared
        // first.
        shape.setTriangleInfoMap(nullptr);
    }
}
BENCHMARK(BM_TubeColliderBuild)
    ->ArgName("edgeInfo")
    ->Arg(static_cast<int>(EdgeInfo::None))
    ->Arg(static_cast<int>(EdgeInfo::Bullet))
    ->Arg(static_cast<int>(EdgeInfo::SharedEdges))
    ->Unit(benchmark::kMillisecond);

}  // namespace
