// Track splines: the per-physics-step nearest-point query and track generation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/splines/SplineCurve.h"
#include "platform/splines/TrackFrames.h"
#include "platform/splines/TrackMeshBuilder.h"

namespace {

std::vector<glm::vec3> TrackPoints(int aCount, float aLength) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < aCount; ++i) {
        const float x = aLength * static_cast<float>(i) / static_cast<float>(aCount - 1);
        points.emplace_back(x, 3.0f * std::sin(x * 0.3f), 0.5f * std::cos(x * 0.2f));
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

// A 100-unit tube of 16 sides swept every 0.25 units: the generator's work per rebuild.
void BM_GenerateTube100(benchmark::State& aState) {
    const Platform::SplineCurve curve(TrackPoints(40, 100.0f));
    for (auto _ : aState) {
        const auto frames = Platform::SampleFrames(curve, 0.25f);
        Platform::Mesh mesh;
        Platform::TrackMeshBuilder::Sweep(frames, Platform::CrossSection::Circle(1.0f, 16),
                                          glm::vec2(0.0f), false, glm::mat4(1.0f), 0, mesh);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
}
BENCHMARK(BM_GenerateTube100)->Unit(benchmark::kMicrosecond);

}  // namespace
