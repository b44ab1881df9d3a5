// The screens: a frame of the in-game view with its crystal bar filling under a fading
// transition cover, laid out and built into its draw list; and a view shown for the
// first time (instantiated from its template and laid out).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/ContentTypes.h"
#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/Menu.h"
#include "template/ui/ObjectFactory.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

/// What the screens stand on, as the bootstrap leaves it, on a 414 × 896 screen.
struct Screens {
    Platform::UiRoot* root = nullptr;
    Tovrik::Menu* menu = nullptr;

    Screens() {
        App::RegisterContentTypes();
        Platform::ResetRuntime();
        App::ResetFramework();
        Platform::SceneManager::CreateScene("Bench");
        Platform::Input::Feed(Platform::DeviceEvent::Screen(414, 896));
        Platform::Input::BeginFrame();
        Platform::SceneObject& rootObject = Platform::World::Create("UIRoot");
        rootObject.AddComponent<Platform::UiCamera>();
        root = &rootObject.AddComponent<Platform::UiRoot>();
        root->minimumWidth = Platform::UiRoot::DESIGN_WIDTH;
        auto& resize = Platform::World::Create("Game").AddComponent<Tovrik::ResizeScreenHandler>();
        auto container = std::make_shared<Korvel::Inject::KorInjectContainer>();
        container->RegisterSingleton<Platform::UiRoot>(root);
        container->RegisterSingleton<Tovrik::ResizeScreenHandler>(&resize);
        Korvel::Inject::KorInject::SetInjector(container);
        menu = &Korvel::Core::KorEngine::Add<Tovrik::Menu>(0);
    }
    ~Screens() {
        Platform::ResetRuntime();
        App::ResetFramework();
    }
    /// The view of that name under the root, anchored and shown.
    Platform::Widget* Show(const std::string& aView) const {
        auto* view = Tovrik::ObjectFactory::Create<Platform::Widget>(
            "UI/" + aView + "/" + aView, &root->Transform());
        view->SetAnchor(root->Transform(), -10, -10, 10, 10);
        view->Object().SetActive(true);
        return view;
    }
};

void BM_InGameFrameWithFillingBarAndFadingCover(benchmark::State& aState) {
    Screens screens;
    Platform::Widget* inGame = screens.Show("InGameView");
    auto* bar = inGame->Object().GetInChildren<Tovrik::LevelProgress>();
    auto& transition = screens.menu->Create<Tovrik::TransitionController>();
    bar->MaxCrystals(12);
    Platform::UiDrawList list;
    int frame = 0;
    std::size_t quads = 0;
    for (auto _ : aState) {
        // A crystal every 20 frames keeps the bar moving; the cover fades in and out.
        if (frame % 20 == 0) {
            bar->CurrentCrystals(1 + (frame / 20) % 12);
        }
        if (frame % 30 == 0) {
            (frame / 30) % 2 == 0 ? transition.Show() : transition.Hide();
        }
        ++frame;
        Platform::FrameLoop::RunFrame(FRAME);
        screens.root->BuildDrawList(list);
        quads = list.QuadCount();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    aState.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_InGameFrameWithFillingBarAndFadingCover)->Unit(benchmark::kMicrosecond);

/// Instantiating the view from its (loaded) template and laying it out; with `cold`, the
/// template file is read and parsed too.
void ShowView(benchmark::State& aState, const char* aView, bool aCold) {
    Screens screens;
    for (auto _ : aState) {
        if (aCold) {
            aState.PauseTiming();
            Platform::Resources::Reset();
            aState.ResumeTiming();
        }
        Platform::Widget* view = screens.Show(aView);
        screens.root->Layout();
        aState.PauseTiming();
        Platform::World::DestroyImmediate(view->Object());
        aState.ResumeTiming();
    }
}

void BM_FirstShowOfView(benchmark::State& aState) {
    static const char* const VIEWS[] = {"InGameView", "DebriefingView", "LeadboardView",
                                        "SettingsView"};
    ShowView(aState, VIEWS[aState.range(0)], aState.range(1) != 0);
    aState.SetLabel(std::string(VIEWS[aState.range(0)]) + (aState.range(1) != 0 ? ", template read" : ", template loaded"));
}
BENCHMARK(BM_FirstShowOfView)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
