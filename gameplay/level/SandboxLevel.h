#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/level/LevelScreens.h"
#include "platform/scene/Ref.h"

class BallStarter;
class LevelSettings;
class TrackEnd;

namespace Platform {
template <class T>
class TypeBuilder;
}
namespace Tovrik {
class LevelManager;
}

/// Plays one level without screens (a tool for trying levels): has the level manager on
/// its object load `level`, releases the ball on the first press, and reloads the level
/// when the ball reaches a `TrackEnd` or the finish (completed) or is gone (failed). It
/// stands in for the screens: the finish's debriefing completes the level, a failure (the
/// grill, a fall: see `BallStarter`) is reported and its reload shows no cover, and the
/// lobby's part after a reload is the release on the next press.
/// Every step of the flow is reported through `onFlow`.
class SandboxLevel final : public LevelScreens {
public:
    /// The level scene to play; set before the first frame.
    std::string level;

    void Start() override;
    void Update() override;

    /// The ball of the loaded level (the start area's), or nothing between levels.
    [[nodiscard]] std::optional<glm::vec3> BallPosition() const;
    [[nodiscard]] std::string FlowLine(LevelFlow aFlow) const override;

    // The screens' part.
    void HideInGame() override {}
    void ShowDebriefing() override;
    void ReportLevelFailed(int aLevelNumber) override;
    void ShowTransition(std::function<void()> aOnShowComplete) override;
    void HideTransition() override {}
    void ShowLobby() override;

    static void Describe(Platform::TypeBuilder<SandboxLevel>& aType);

private:
    enum class State { Loading, Waiting, Running };

    void LoadedHandler();
    void EndReachedHandler();
    void Release();
    void Finish(LevelFlow aFlow);
    void Report(LevelFlow aFlow) const;

    Platform::Ref<Tovrik::LevelManager> _manager;
    Platform::Ref<BallStarter> _starter;
    std::shared_ptr<LevelSettings> _settings;  // shared: copies of the component share it
    State _state = State::Loading;
    bool _endReached = false;
};

