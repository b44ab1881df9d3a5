// Tweens and the widget toolkit: one frame of many running tweens, and a UI of many
// widgets laid out, drawn into a draw list and hit-tested.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRoot.h"

namespace {

using namespace Platform;

// A fixed step fed to every frame, so the simulated time per iteration does not depend on how fast
// the machine runs.
constexpr float FRAME = 1.0f / 60.0f;
constexpr float FOREVER = 1e9f;  // tweens that stay running for the whole benchmark

/// Half the tweens move floats, half move transforms (tied to them as targets).
void BM_FrameOfRunningTweens(benchmark::State& aState) {
    const Platform::Runtime runtime;
    Scene& scene = SceneManager::CreateScene("Bench");
    // Sized once and never resized: the tweens below keep raw pointers into it, which a
    // reallocation would leave dangling. Only the even slots are used.
    std::vector<float> values(static_cast<std::size_t>(aState.range(0)));
    for (int i = 0; i < aState.range(0); ++i) {
        if (i % 2 == 0) {
            float* value = &values[static_cast<std::size_t>(i)];
            Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                              FOREVER)
                .SetEase(Ease::OutBack);
        } else {
            DoLocalPosition(scene.CreateObject("Mover").Transform(), glm::vec3(1, 2, 3), FOREVER);
        }
    }
    // One frame before the timed loop keeps first-frame work out of the measurement.
    FrameLoop::RunFrame(FRAME);
    for (auto _ : aState) {
        FrameLoop::RunFrame(FRAME);
    }
    // Counts one item per tween per frame, so the rates for 1000 and 10000 tweens can be compared
    // directly.
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_FrameOfRunningTweens)->Arg(1000)->Arg(10000);

/// Rows of a panel sprite with a label and an icon, a third of them anchored.
UiRoot& BuildUi(int aWidgets) {
    Scene& scene = SceneManager::CreateScene("Bench");
    SceneObject& rootObject = scene.CreateObject("UIRoot");
    UiRoot& root = rootObject.AddComponent<UiRoot>();
    rootObject.AddComponent<UiCamera>();
    // Counts widgets but adds whole rows of three, so the total rounds up: 500 asked for gives 167
    // rows and 501 widgets.
    for (int made = 0, row = 0; made < aWidgets; ++row) {
        SceneObject& rowObject = World::Create("Row", &rootObject.Transform());
        // Rows step down 40 units from 800 to -760, then row 40 starts again at 800, on top of row
        // 0.
        rowObject.Transform().LocalPosition(
            {0.0f, 800.0f - static_cast<float>(row % 40) * 40.0f, 0.0f});
        auto& background = rowObject.AddComponent<Sprite>("panel", Sprite::Type::Sliced);
        background.Width(700);
        background.Height(36);
        background.Depth(row);
        // Rows 0, 3, 6 and so on: 56 of the 167 rows built for 500 widgets.
        if (row % 3 == 0) {
            background.SetAnchor(rootObject.Transform(), 0.0f, 40, 1.0f, -40, 1.0f, -40, 1.0f, -4);
        }
        auto& label = World::Create("Name", &rowObject.Transform())
                          .AddComponent<Label>("Player " + std::to_string(row), 28);
        // One above its own background; the next row's background has this same depth.
        label.Depth(row + 1);
        auto& icon =
            World::Create("Flag", &rowObject.Transform()).AddComponent<Sprite>("flag_german");
        icon.Width(48);
        icon.Height(32);
        icon.Depth(row + 1);
        made += 3;
    }
    return root;
}

void BM_UiFrame(benchmark::State& aState) {
    const Platform::Runtime runtime;
    UiRoot& root = BuildUi(static_cast<int>(aState.range(0)));
    // Outlives the loop because the quad count of the last build is reported after it.
    UiDrawList list;
    FrameLoop::RunFrame(FRAME);
    for (auto _ : aState) {
        FrameLoop::RunFrame(FRAME);  // anchors laid out after the updates
        root.BuildDrawList(list);
        benchmark::DoNotOptimize(list.QuadCount());
    }
    aState.counters["quads"] = static_cast<double>(list.QuadCount());
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_UiFrame)->Arg(500);

void BM_UiTapRouting(benchmark::State& aState) {
    const Platform::Runtime runtime;
    // The returned root is not needed here, as taps go in through the static `UiInput`.
    BuildUi(static_cast<int>(aState.range(0)));
    FrameLoop::RunFrame(FRAME);
    for (auto _ : aState) {
        // Press and release share pointer 0 and one position, and both come before the frame, so
        // each iteration covers one complete tap.
        UiInput::PointerDown(0, {414, 896});
        UiInput::PointerUp(0, {414, 896});
        FrameLoop::RunFrame(FRAME);
    }
}
BENCHMARK(BM_UiTapRouting)->Arg(500);

}  // namespace
