// One headless frame of the platform runtime with many live components.
#include <benchmark/benchmark.h>

#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/scene/World.h"

namespace {

// Turns its object on every update, so each frame has a changed transform for every spinner.
class Spinner : public Platform::Component {
public:
    void Update() override { Transform().Rotate({0.0f, 1.0f, 0.0f}); }
};

void BM_FrameWithSpinningObjects(benchmark::State& aState) {
    Platform::ResetRuntime();
    Platform::Scene& scene = Platform::SceneManager::CreateScene("Bench");
    for (int i = 0; i < aState.range(0); ++i) {
        scene.CreateObject("Spinner").AddComponent<Spinner>();
    }
    // One frame runs untimed, so work done just on the first frame of the new components stays out
    // of the figure.
    Platform::FrameLoop::RunFrame(1.0f / 60.0f);
    for (auto _ : aState) {
        Platform::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    // Counts objects, not frames, so rates compare across the three sizes.
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
    Platform::ResetRuntime();
}
BENCHMARK(BM_FrameWithSpinningObjects)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
