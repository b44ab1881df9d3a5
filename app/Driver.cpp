#include "app/Driver.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/LevelWithScreens.h"
#include "app/Replay.h"
#include "app/Runtime.h"
#include "app/Sandbox.h"
#include "app/Screenshots.h"
#include "core/logger/A.h"
#include "gameplay/level/SandboxLevel.h"
#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/audio/Audio.h"
#include "platform/base/Result.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/StartTimings.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Graphics.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"
#include "platform/ui/SpriteAtlas.h"
#include "template/game/Game.h"
#include "template/ui/MenuScreens.h"

namespace App {

namespace {
std::atomic<bool> g_stop{false};
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;
constexpr const char* MAIN_SCENE = "Main";

using Platform::Failure;
using Platform::Result;

/// The data directory (created when missing), the store in it, and the SDK stand-ins:
/// their event log there, the configuration overrides, the advert network asked for.
Result<void> StartStore(const Options& aOptions) {
    const auto folder = Platform::DataDirectory::Resolve(aOptions.dataDir);
    if (Result<void> prepared = Platform::DataDirectory::Prepare(folder); !prepared) {
        return prepared;
    }
    if (Result<void> opened = Platform::Store::Open(folder); !opened) {
        return opened;
    }
    Platform::EventLog::Open(folder);
    const bool named = !aOptions.configFile.empty();
    Platform::RemoteSettings::Load(named ? std::filesystem::path(aOptions.configFile)
                                         : folder / Platform::RemoteSettings::FILE_NAME,
                                   named);
    Platform::AdNetwork::UseTestNetwork(aOptions.testAds);
    return {};
}

/// The scene file asked for, or the main scene.
Result<void> OpenFirstScene(const Options& aOptions) {
    const std::string scene = aOptions.scene.empty() ? MAIN_SCENE : aOptions.scene;
    if (!Platform::SceneFiles::IsSceneName(scene)) {
        return Failure{Platform::SceneFiles::NotASceneName(scene)};
    }
    if (!Platform::SceneFiles::Exists(scene)) {
        return Failure{Platform::SceneFiles::PathOf(scene).string() + ": the file does not exist"};
    }
    if (Platform::SceneManager::LoadScene(scene) == nullptr) {
        if (Result<void> read = Platform::SceneFiles::Check(scene); !read) {
            return read;
        }
        return Failure{"the scene `" + scene + "` was not opened"};
    }
    return {};
}

/// Scene files as the platform reads them, with the command line's logger level in
/// place of the one authored on each bootstrapper they bring (the main scene a level's
/// `FakeGame` loads, too).
void OverrideAuthoredVerbosity(Korvel::Core::Verbosity aLevel) {
    Platform::SceneManager::SetSceneProvider(
        [aLevel](std::string_view aName) -> Platform::SceneBuilder {
            Platform::SceneBuilder build = Platform::SceneFiles::Provide(aName);
            if (!build) {
                return build;
            }
            return [build = std::move(build), aLevel](Platform::Scene& aScene) {
                build(aScene);
                for (Platform::SceneObject* root : aScene.GetRootObjects()) {
                    for (Tovrik::Game* game : root->GetAllInChildren<Tovrik::Game>(true)) {
                        game->verbosity = aLevel;
                    }
                }
            };
        });
}

/// The input script the run plays, when one is asked for.
Result<void> StartInputScript(const Options& aOptions) {
    if (aOptions.inputFile.empty()) {
        return {};
    }
    Result<Platform::InputScript> script = Platform::InputScript::Load(aOptions.inputFile);
    if (!script) {
        return Failure{script.Error()};
    }
    Platform::Input::SetSource(std::make_shared<Platform::ScriptedInput>(std::move(*script)));
    return {};
}

/// Prints each step of the level flow as it happens and keeps it for the summary.
void FollowLevelFlow(LevelScreens& aScreens, RunSummary& aSummary, bool aPrint) {
    aScreens.onFlow = [&aScreens, &aSummary, aPrint](LevelFlow aFlow) {
        const std::string line = aScreens.FlowLine(aFlow);
        if (aPrint) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);  // a person watching the window sees it at once
        }
        aSummary.flow.push_back(line);
        LevelFlowCounts& counts = aSummary.flowCounts;
        switch (aFlow) {
            case LevelFlow::Loaded:
                ++counts.loaded;
                break;
            case LevelFlow::Started:
                ++counts.started;
                break;
            case LevelFlow::Completed:
                ++counts.completed;
                break;
            case LevelFlow::Failed:
                ++counts.failed;
                break;
        }
    };
}

/// The first scene opened, and what plays a level in it: the sandbox, or the screens.
struct Opened {
    SandboxLevel* sandbox = nullptr;
    Tovrik::MenuScreens* screens = nullptr;
    [[nodiscard]] LevelScreens* Flow() const {
        return sandbox != nullptr ? static_cast<LevelScreens*>(sandbox) : screens;
    }
};

/// Opens the first scene: a level number with its screens, the sandbox for a level, else
/// the scene asked for.
Result<Opened> OpenScenes(const Options& aOptions, const std::string& aLevel,
                          RunSummary& aSummary) {
    if (aOptions.level > 0) {
        Result<Tovrik::MenuScreens*> screens = OpenLevelWithScreens(aOptions.level);
        if (!screens) {
            return Failure{screens.Error()};
        }
        FollowLevelFlow(**screens, aSummary, aOptions.printFlow);
        return Opened{nullptr, *screens};
    }
    if (aLevel.empty()) {
        if (Result<void> opened = OpenFirstScene(aOptions); !opened) {
            return Failure{opened.Error()};
        }
        // The whole game tells its level flow too, when its main scene has the screens.
        auto* screens = Platform::World::FindFirst<Tovrik::MenuScreens>();
        if (screens != nullptr) {
            FollowLevelFlow(*screens, aSummary, aOptions.printFlow);
        }
        return Opened{nullptr, screens};
    }
    Result<SandboxLevel*> sandbox = OpenSandbox(aLevel);
    if (!sandbox) {
        return Failure{sandbox.Error()};
    }
    FollowLevelFlow(**sandbox, aSummary, aOptions.printFlow);
    return Opened{*sandbox, nullptr};
}

/// One run from a fresh state to its summary.
RunSummary Play(const Options& aOptions) {
    RunSummary summary;
    // A replay decides the seed, and the level unless a level or a scene is named.
    std::optional<ReplayPlayer> replay;
    if (!aOptions.replayFile.empty()) {
        Result<Replay> loaded = Replay::Load(aOptions.replayFile);
        if (!loaded) {
            summary.error = loaded.Error();
            return summary;
        }
        replay.emplace(std::move(*loaded));
    }
    const std::uint64_t seed = replay ? replay->Recorded().seed : aOptions.seed;
    const std::string level = !aOptions.sandbox.empty()
                                  ? aOptions.sandbox
                                  : (replay && aOptions.level == 0 && aOptions.scene.empty()
                                         ? replay->Recorded().level
                                         : "");

    // A window unless headless; headless draws (offscreen) only to take screenshots. A run
    // that draws paints the UI's atlas and opens the window on threads of their own (SDL's
    // video, the GL driver and the context are most of a start) while the scenes load and
    // the first frame's updates run; the first frame drawn waits for what is not done.
    const bool draws = !aOptions.headless || !aOptions.screenshotDir.empty();
    if (draws) {
        Platform::SpriteAtlas::DrawInBackground();
    }
    // The run's whole state, fresh: it goes when the run returns, from the top layer down,
    // so nothing of the caller's (a test's log sink) or of this run (the recorder, the
    // scenes) is called once the run is over.
    Runtime runtime(seed);
    Platform::StartTimings::Mark("runtime made");
    // A replay is its recorded input alone: a window's mouse and size do not join in.
    Platform::Input::ListenToDevices(!replay);
    if (aOptions.verbosity) {
        Korvel::Core::A::verbosity = *aOptions.verbosity;
        OverrideAuthoredVerbosity(*aOptions.verbosity);
    }
    Korvel::Core::A::SetSink(aOptions.logSink);
    if (Result<void> started = StartStore(aOptions); !started) {
        summary.error = started.Error();
        return summary;
    }
    // However the run ends from here on, the store closes, and the graphics if they opened.
    const Platform::ScopeExit closeStoreAndGraphics([] {
        Platform::EventLog::Close();
        Platform::Store::Close();
        Platform::Graphics::Close();
    });
    Platform::StartTimings::Mark("store open");
    if (draws) {
        // After the store, whose thread would otherwise wait to be made until the loader
        // had loaded the GL driver (the loader makes threads and loads libraries in turn).
        Platform::Window::Settings settings;
        settings.mode =
            aOptions.headless ? Platform::Window::Mode::Offscreen : Platform::Window::Mode::Visible;
        Platform::Graphics::OpenInBackground(settings);
    }
    Opened scenes;
    // The flow callback points into this function's summary: it goes on every way out.
    const Platform::ScopeExit stopFollowingFlow([&scenes] {
        if (LevelScreens* flow = scenes.Flow()) {
            flow->onFlow = nullptr;
        }
    });
    SandboxLevel* sandbox = nullptr;
    if (Result<Opened> opened = OpenScenes(aOptions, level, summary); opened) {
        scenes = *opened;
        sandbox = scenes.sandbox;
    } else {
        summary.error = opened.Error();
        return summary;
    }
    Platform::StartTimings::Mark("first scene open");

    Screenshots screenshots;
    if (!aOptions.screenshotDir.empty()) {
        if (Result<void> opened = screenshots.Open(aOptions.screenshotDir); !opened) {
            summary.error = opened.Error();
            return summary;
        }
    }

    ReplayWriter recorder;
    if (!aOptions.recordFile.empty()) {
        if (Result<void> opened = recorder.Open(aOptions.recordFile, level, seed); !opened) {
            summary.error = opened.Error();
            return summary;
        }
        Platform::Input::SetObserver(
            [&recorder](const Platform::DeviceEvent& aEvent) { recorder.Event(aEvent); });
    }

    if (aOptions.inputSource) {
        Platform::Input::SetSource(aOptions.inputSource);
    } else if (Result<void> scripted = StartInputScript(aOptions); !scripted) {
        summary.error = scripted.Error();
        return summary;
    }
    std::optional<std::uint64_t> lastFrame = aOptions.frames;
    const bool replayEnds = replay && (!lastFrame || replay->Recorded().frames < *lastFrame);
    if (replayEnds) {
        lastFrame = replay->Recorded().frames;
    }
    // A level's recording played with its screens waits at its first press until the lobby
    // waits for the touch: the level starts on that press, however long the lobby took.
    const std::uint64_t firstPress =
        replay && aOptions.level > 0 ? replay->Recorded().FirstPressFrame() : 0;
    std::uint64_t heldFrames = 0;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!g_stop && !Platform::Graphics::QuitRequested() && !Platform::Input::QuitRequested() &&
           (!lastFrame || summary.frames < *lastFrame)) {
        const std::uint64_t frame = summary.frames + 1;
        screenshots.BeforeFrame(frame, lastFrame && frame == *lastFrame);
        const auto now = Clock::now();
        float seconds = HEADLESS_FRAME;
        if (replay) {
            std::uint64_t recorded = frame - heldFrames;
            if (recorded == firstPress && !scenes.screens->IsWaitingForStart()) {
                ++heldFrames;
                --recorded;
                if (replayEnds) {
                    ++*lastFrame;
                }
            }
            seconds = replay->BeginFrame(recorded);
        } else if (aOptions.frameSeconds) {
            seconds = aOptions.frameSeconds(frame);
        } else if (!aOptions.headless) {
            seconds = std::chrono::duration<float>(now - last).count();
        }
        last = now;
        if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
            // A clock that has not moved (or a caller's bad time): a frame still takes time,
            // and a recording keeps only times a replay can read.
            seconds = HEADLESS_FRAME;
        }
        if (recorder.IsOpen()) {
            recorder.Frame(frame, seconds);
        }
        Platform::FrameLoop::RunFrame(seconds);
        if (frame == 1 && draws) {
            // The first frame drew, or would have, with the window opened meanwhile. A
            // missing window is not fatal: the game plays on without drawing.
            if (Result<void> opened = Platform::Graphics::FinishOpening(); !opened) {
                if (screenshots.Active()) {
                    summary.error = "screenshots need OpenGL ES 3.0: " + opened.Error();
                    return summary;
                }
                std::fprintf(stderr, "korvel-ball: no window (%s); playing without drawing\n",
                             opened.Error().c_str());
            }
        }
        if (frame == 1 && !aOptions.headless) {
            // After the first picture, not before it: finding the device takes long where
            // there is none. Without one the game plays on in silence.
            static_cast<void>(Platform::Audio::Open());
            Platform::StartTimings::Mark("audio open");
        }
        if (!aOptions.headless) {
            // The rate the game asks for, read each frame: it may ask at any time.
            const auto framePeriod = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / Platform::Application::PacedFrameRate()));
            std::this_thread::sleep_until(now + framePeriod);
        }
        ++summary.frames;
    }
    summary.simulatedSeconds = Platform::Time::TimeSinceStart();
    if (sandbox != nullptr) {
        summary.ballPosition = sandbox->BallPosition();
    }
    if (recorder.IsOpen()) {
        if (Result<void> closed = recorder.Close(summary.frames); !closed) {
            summary.error = closed.Error();
        }
    }
    Platform::Store::Save();  // what was written and not yet saved is kept too
    if (!screenshots.Error().empty()) {
        summary.error = screenshots.Error();
    }
    return summary;
}

}  // namespace

void RequestStop() {
    g_stop = true;
}

bool StopRequested() {
    return g_stop;
}

RunSummary Run(const Options& aOptions) {
    g_stop = false;
    return Play(aOptions);
}

}  // namespace App
