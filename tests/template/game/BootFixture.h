#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/logger/A.h"
#include "platform/scene/Scene.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"
#include "template/levels/LevelSettings.h"

namespace Tovrik {
class Game;
class LevelLoader;
class LevelManager;
}  // namespace Tovrik

namespace BootTest {

/// Every layer fresh, an open store in a folder of its own, the logger recorded, and
/// scenes registered in code: "Main" as the game's main scene is made (bootstrap object
/// with `Tovrik::Game`, `GameData`, `GameSettings`, the level manager and loader, the
/// `ResizeScreenHandler`; the widget root with its camera; the services, their
/// interstitial pacing `INTER_SETUP`), and the levels "Level1" ..
/// "Level3", each a `FakeGame` and a "Stage" of two entities. The level list names the
/// three in order.
class BootFixture : public TestSupport::GameTest {
protected:
    static constexpr const char* INTER_SETUP = "0/45";

    BootFixture();
    ~BootFixture() override;

    /// The main scene's objects, into `aScene`: the widget root (with its camera unless
    /// `aWithCamera` is false), then the bootstrap object with `TGame` last. The bootstrap
    /// object comes alive when its components are all there.
    template <class TGame>
    TGame& BuildMain(Platform::Scene& aScene, bool aWithCamera = true);

    /// The analytics events written to events.jsonl so far, parsed.
    [[nodiscard]] std::vector<nlohmann::json> Events() const;
    /// Steps frames until `aDone` holds, at most `aSeconds` of play.
    template <class Done>
    bool StepUntil(Done aDone, float aSeconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(aSeconds * 60.0f) && !aDone(); ++i) {
            world.Step();
        }
        return aDone();
    }

    [[nodiscard]] static Tovrik::LevelManager& Manager();
    [[nodiscard]] static Tovrik::LevelLoader& Loader();
    [[nodiscard]] static bool IsLoaded(const std::string& aScene);

    LevelSettings levels;
    TestSupport::TempFolder folder;
    TestSupport::Recorder log;

private:
    Platform::SceneObject& BuildMainObjects(Platform::Scene& aScene, bool aWithCamera);
    void FinishMain(Platform::SceneObject& aGame);
};

}  // namespace BootTest

#include "platform/scene/SceneObject.h"

namespace BootTest {

template <class TGame>
TGame& BootFixture::BuildMain(Platform::Scene& aScene, bool aWithCamera) {
    Platform::SceneObject& object = BuildMainObjects(aScene, aWithCamera);
    TGame& game = object.AddComponent<TGame>();
    FinishMain(object);
    return game;
}

}  // namespace BootTest
