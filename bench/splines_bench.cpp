// Track splines: the per-physics-step nearest-point query and track generation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/scene/World.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineCurve.h"
#include "platform/splines/TrackFrames.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMeshBuilder.h"
#include "platform/time/Time.h"

namespace {

// Waves of `aHeight` every 21 units along x: 1 is a rolling track (slopes up to 17
// degrees), 3 a switchback one (up to 42 degrees).
std::vector<glm::vec3> TrackPoints(int aCount, float aLength, float aHeight = 3.0f) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < aCount; ++i) {
        const float x = aLength * static_cast<float>(i) / static_cast<float>(aCount - 1);
        points.emplace_back(x, aHeight * std::sin(x * 0.3f), 0.5f * std::cos(x * 0.2f));
    }
    return points;
}

void BM_NearestPoint40(benchmark::State& aState) {
    const Platform::SplineCurve curve(TrackPoints(40, 100.0f));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> along(0.0f, 100.0f);
    std::uniform_real_distribution<float> across(-1.0f, 1.0f);
    std::vector<glm::vec3> queries;
    for (int i = 0; i < 1024; ++i) {
        const float x = along(random);
        queries.emplace_back(x, 3.0f * std::sin(x * 0.3f) + across(random), across(random));
    }
    std::size_t next = 0;
    for (auto _ : aState) {
        benchmark::DoNotOptimize(curve.NearestPoint(queries[next++ & 1023]));
    }
}
BENCHMARK(BM_NearestPoint40);

void BM_TangentFast(benchmark::State& aState) {
    const Platform::SplineCurve curve(TrackPoints(40, 100.0f));
    float tf = 0.0f;
    for (auto _ : aState) {
        benchmark::DoNotOptimize(curve.TangentAt(tf));
        tf = tf > 1.0f ? 0.0f : tf + 0.001f;
    }
}
BENCHMARK(BM_TangentFast);

}  // namespace

namespace {

// A 100-unit tube of 12 sides with the generator's ring placement: its work per rebuild.
void BM_GenerateTube100(benchmark::State& aState) {
    const Platform::SplineCurve curve(TrackPoints(40, 100.0f, static_cast<float>(aState.range(0))));
    for (auto _ : aState) {
        const auto frames = Platform::SampleFramesAdaptive(curve, 1.0f, 8.0f);
        Platform::Mesh mesh;
        benchmark::DoNotOptimize(
            Platform::TrackMeshBuilder::Sweep(frames, Platform::CrossSection::Circle(1.0f, 12),
                                              glm::vec2(0.0f), false, glm::mat4(1.0f), 0, mesh));
        benchmark::DoNotOptimize(mesh.positions.data());
        aState.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
    }
}
BENCHMARK(BM_GenerateTube100)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same tube as a live generator: each iteration changes the spline and runs one
// frame with one physics step, so the generator rebuilds the mesh and the physics
// rebuilds the triangle-mesh collider from it.
void BM_RegenerateTube100WithCollider(benchmark::State& aState) {
    Platform::ResetRuntime();
    Platform::Scene& scene = Platform::SceneManager::CreateScene("Bench");
    Platform::SceneObject& root = scene.CreateObject("Track");
    root.AddComponent<Platform::TubeGenerator>();
    Platform::SceneObject& splineObject = Platform::World::Create("Spline", &root.Transform());
    auto& spline = splineObject.AddComponent<Platform::Spline>();
    const auto height = static_cast<float>(aState.range(0));
    const std::vector<glm::vec3> shapes[2] = {TrackPoints(40, 100.0f, height),
                                              TrackPoints(41, 100.0f, height)};
    spline.ControlPoints(shapes[0]);
    const float step = Platform::Time::FixedDeltaTime();
    Platform::FrameLoop::RunFrame(step);
    int next = 1;
    for (auto _ : aState) {
        spline.ControlPoints(shapes[next]);
        next ^= 1;
        Platform::FrameLoop::RunFrame(step);
    }
    Platform::ResetRuntime();
}
BENCHMARK(BM_RegenerateTube100WithCollider)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
