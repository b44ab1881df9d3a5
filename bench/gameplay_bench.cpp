// Headless gameplay frames with every gameplay system and the physics: Level1 replayed
// through the sandbox as `korvel-ball --replay` plays it, and a small stage where the
// ball climbs an escalator with the pointer held, a tube and glass panes beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/Runtime.h"
#include "bench/ReplayedRun.h"
#include "gameplay/level/SandboxLevel.h"

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/BallGrilling.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Game.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Prisma.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "platform/app/FrameLoop.h"
#include "platform/fx/BreakableBody.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/input/Input.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/splines/Spline.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_CLIMB = 120;

void AddSpike(Platform::Transform& aParent) {
    Platform::SceneObject& spike = Platform::World::Create("Spike", &aParent);
    Platform::World::Create("Segment", &spike.Transform());
}

Platform::Rigidbody& MakeBall(Platform::Transform& aStage, const glm::vec3& aAt) {
    Platform::SceneObject& ball = Platform::World::Create("Ball", &aStage);
    ball.SetActive(false);
    ball.Tag("Player");
    ball.Transform().Position(aAt);
    auto& body = ball.AddComponent<Platform::Rigidbody>();
    ball.AddComponent<Platform::SphereCollider>().Radius(0.5f);
    ball.AddComponent<Korvel::Core::KorEntity>();
    ball.AddComponent<MainBall>();
    ball.AddComponent<SkillActivator>();
    ball.AddComponent<RopeSkill>();
    ball.AddComponent<BallGrilling>();
    ball.AddComponent<CatapultSkill>();
    Platform::SceneObject& holder = Platform::World::Create("SpikeBall", &ball.Transform());
    Platform::SceneObject& hagehog = Platform::World::Create("Hagehog", &holder.Transform());
    AddSpike(hagehog.Transform());
    ball.AddComponent<ClamberSkill>().hagehog = &hagehog.Transform();
    Platform::SceneObject& shell = Platform::World::Create("Shell", &ball.Transform());
    AddSpike(shell.Transform());
    ball.AddComponent<DemolishSkill>().root = &shell.Transform();
    ball.SetActive(true);
    Korvel::Core::KorEngine::AddEntity(ball);
    return body;
}

void MakeGlass(Platform::Transform& aStage, const glm::vec3& aAt) {
    Platform::SceneObject& pane = Platform::World::Create("Glass", &aStage);
    pane.SetActive(false);
    pane.Layer(Platform::Layers::GLASS);
    pane.Transform().Position(aAt);
    pane.AddComponent<Platform::BoxCollider>().Size({0.2f, 2, 2});
    pane.AddComponent<Platform::BreakableBody>().mesh = Platform::MeshBuilders::Box({0.2f, 2, 2});
    auto& obstacle = pane.AddComponent<DestructableObstacle>();
    obstacle.isInitByMethod = true;
    obstacle.isStatic = true;
    pane.SetActive(true);
    obstacle.Init();
}

void BM_GameplayFrame(benchmark::State& aState) {
    const App::Runtime runtime(1);
    Platform::Scene& scene = Platform::SceneManager::CreateScene("Level1");
    Platform::SceneManager::SetActiveScene(scene);
    Platform::SceneObject& main = scene.CreateObject("Main");
    main.SetActive(false);
    main.AddComponent<GameData>();
    main.AddComponent<GameSettings>();
    main.AddComponent<Game>();
    main.SetActive(true);
    Platform::Transform& stage = scene.CreateObject("Stage").Transform();
    Platform::SceneObject* escalator = Platform::Resources::Instantiate("Pieces/Escalator", &stage);
    Platform::SceneObject* tube = Platform::Resources::Instantiate("Pieces/Tube", &stage);
    if (escalator == nullptr || tube == nullptr) {
        aState.SkipWithError("the track pieces did not load");
        return;
    }
    tube->Transform().Position({0, -5, 6});
    for (int i = 0; i < 3; ++i) {
        MakeGlass(stage, {4.0f * static_cast<float>(i), 0, -6});
    }
    Platform::FrameLoop::RunFrame(FRAME);
    const Platform::Spline& spline = *escalator->GetInChildren<Platform::Spline>();
    const glm::vec3 start = spline.InterpolateWorld(0.1f) + glm::vec3(0, 0.05f, 0);
    Platform::Rigidbody& ball = MakeBall(stage, start);
    Platform::FrameLoop::RunFrame(FRAME);

    int frame = 0;
    for (auto _ : aState) {
        if (frame % FRAMES_PER_CLIMB == 0) {
            // Back to the foot of the escalator with a new press: the climb restarts.
            aState.PauseTiming();
            Platform::Input::Feed(
                Platform::DeviceEvent::Pointer(Platform::DeviceEvent::Type::PointerUp, {200, 400}));
            Platform::FrameLoop::RunFrame(FRAME);
            ball.Position(start);
            ball.Velocity(glm::vec3(0.0f));
            Platform::Input::Feed(Platform::DeviceEvent::Pointer(
                Platform::DeviceEvent::Type::PointerDown, {200, 400}));
            aState.ResumeTiming();
        }
        Platform::FrameLoop::RunFrame(FRAME);
        ++frame;
    }
    aState.counters["real-time factor"] = benchmark::Counter(
        static_cast<double>(aState.iterations()) * FRAME, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameplayFrame)->Name("BM_EscalatorStageFrame")->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using Bench::ReplayedRun;

/// A headless frame of a level with every gameplay system and the physics, replayed. Only
/// frames of the running level are timed: loading the level and waiting for the first
/// press are not gameplay frames (level loading is measured with the track generators).
void LevelFrame(benchmark::State& aState, const char* aLevel) {
    ReplayedRun run(aLevel);
    int runs = 0;
    for (auto _ : aState) {
        for (;;) {
            if (run.Over()) {
                if (const Platform::Result<void> restarted = run.Restart(); !restarted) {
                    aState.SkipWithError(restarted.Error().c_str());
                    return;
                }
                ++runs;
            }
            if (const std::optional<double> seconds = run.PlayFrame()) {
                aState.SetIterationTime(*seconds);
                break;
            }
        }
    }
    aState.counters["runs"] = runs;
    aState.counters["runs completed"] = run.Completed();
    aState.counters["cpu_us"] = run.MeanFrameCpuSeconds() * 1e6;
}
void BM_Level1Frame(benchmark::State& aState) {
    LevelFrame(aState, "Level1");
}
BENCHMARK(BM_Level1Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Level3 is the busiest of the sandbox levels: the prism field of 2,500 prisms, an
/// enemy, the grill with its fluid emitter, a booster and the triggers.
void BM_Level3Frame(benchmark::State& aState) {
    LevelFrame(aState, "Level3");
}
BENCHMARK(BM_Level3Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Level2Frame(benchmark::State& aState) {
    LevelFrame(aState, "Level2");
}
BENCHMARK(BM_Level2Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Level4Frame(benchmark::State& aState) {
    LevelFrame(aState, "Level4");
}
BENCHMARK(BM_Level4Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// A frame of a scene that holds only a ball's transform and, with `aPrisms`, the prism
/// field of 2,500 prisms, once every prism has settled. Arg 0: no field (the baseline);
/// 1: the field with the ball far from it; 2: the ball inside it, moving along a row.
void BM_PrismField(benchmark::State& aState) {
    const int mode = static_cast<int>(aState.range(0));
    const App::Runtime runtime(1);
    Platform::Scene& scene = Platform::SceneManager::CreateScene("Prisms");
    Platform::SceneManager::SetActiveScene(scene);
    Platform::SceneObject& ball = scene.CreateObject("Ball");
    ball.Transform().Position({-200, 0, 0});
    if (mode > 0) {
        Platform::SceneObject* field = Platform::Resources::Instantiate("Pieces/PrismaBack");
        if (field == nullptr) {
            aState.SkipWithError("the prism field did not load");
            return;
        }
        field->Get<PrismaBack>()->ball = &ball.Transform();
    }
    for (int i = 0; i < 120; ++i) {
        Platform::FrameLoop::RunFrame(FRAME);  // the first moves back settle
    }
    float x = 10.0f;
    for (auto _ : aState) {
        if (mode == 2) {
            x = x > 50.0f ? 10.0f : x + 0.1f;  // 6 per second across the field
            ball.Transform().Position({x, 5, 0});
        }
        Platform::FrameLoop::RunFrame(FRAME);
    }
}
BENCHMARK(BM_PrismField)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
