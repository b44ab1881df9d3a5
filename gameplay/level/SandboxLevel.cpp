#include "gameplay/level/SandboxLevel.h"

#include "core/delayed/KorDelayed.h"
#include "core/logger/A.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/TrackEnd.h"
#include "gameplay/skills/SkillChoice.h"
#include "gameplay/visuals/MaterialsSetup.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"

using Korvel::Core::A;

namespace {
constexpr const char* SENDER = "[Sandbox]";
}  // namespace

void SandboxLevel::Start() {
    // The game's start sequence has its delayed-call scenario in the engine before any
    // level plays (the lobby is shown after one); made here as well, the first delayed
    // call of a level waits exactly as long as behind the lobby, so a level plays frame
    // for frame the same in both.
    Korvel::Core::KorDelayed::Scenario();
    _manager = Get<Tovrik::LevelManager>();
    if (!_manager) {
        A::Error("The sandbox needs a LevelManager on its object.", SENDER);
        return;
    }
    _settings = std::make_shared<LevelSettings>();
    _settings->levels = {level};
    _manager->LevelSettings(_settings.get());
    _manager->OnLoaded([this] { LoadedHandler(); }).LoadLevel(0);
}

void SandboxLevel::LoadedHandler() {
    // The lobby's part: the palette for this level's number (a level named without one
    // counts as the first), which also prepares the breakable glass and crystals.
    if (GameSettings* settings = Platform::World::FindFirst<GameSettings>()) {
        if (MainSettings* main = settings->mainSettings) {
            ApplyLevelPalette(*main, SkillChoice::LevelNumberOf(level).value_or(1) - 1);
        }
    }
    _starter = Platform::World::FindFirst<BallStarter>();
    if (!_starter) {
        A::Warning("The level `" + level + "` has no BallStarter: nothing to release.", SENDER);
    }
    for (TrackEnd* end : Platform::World::FindAll<TrackEnd>()) {
        end->EventReached.Subscribe<&SandboxLevel::EndReachedHandler>(*this);
    }
    _endReached = false;
    _state = State::Waiting;
    Report(LevelFlow::Loaded);
}

void SandboxLevel::EndReachedHandler() {
    _endReached = true;
}

void SandboxLevel::ShowDebriefing() {
    // Completed from the next update, outside the physics step's callbacks.
    _endReached = true;
}

void SandboxLevel::ReportLevelFailed(int /*aLevelNumber*/) {
    if (_state != State::Running) {
        return;
    }
    // The grill reloads the level itself once its sequence has played.
    Report(LevelFlow::Failed);
    _state = State::Loading;
    _starter = nullptr;
}

void SandboxLevel::ShowTransition(std::function<void()> aOnShowComplete) {
    if (aOnShowComplete) {
        aOnShowComplete();  // no cover to wait for
    }
}

void SandboxLevel::ShowLobby() {
    LoadedHandler();
}

void SandboxLevel::Update() {
    // Only a press while the ball waits releases it; one made during a (re)load is not
    // kept, as a player presses again once they see the level.
    if (_state == State::Waiting && _starter && Platform::Input::PointerDown()) {
        Release();
    } else if (_state == State::Running) {
        // Checked here rather than in the trigger, so the reload starts outside the
        // physics step's callbacks. A ball that is gone has failed (a fall or the grill
        // report their failure themselves and load the level again).
        if (_endReached) {
            Finish(LevelFlow::Completed);
        } else if (!BallPosition()) {
            Finish(LevelFlow::Failed);
        }
    }
}

void SandboxLevel::Release() {
    _starter->Release();
    _state = State::Running;
    Report(LevelFlow::Started);
}

void SandboxLevel::Finish(LevelFlow aFlow) {
    Report(aFlow);
    _state = State::Loading;
    _starter = nullptr;
    _manager->OnLoaded([this] { LoadedHandler(); }).UnloadCurrentAndLoad(_manager->LastScene());
}

std::optional<glm::vec3> SandboxLevel::BallPosition() const {
    const Platform::Rigidbody* ball = _starter ? _starter->ball.Get() : nullptr;
    if (ball == nullptr) {
        return std::nullopt;
    }
    return ball->Position();
}

std::string SandboxLevel::FlowLine(LevelFlow aFlow) const {
    return level + ": " + std::string(LevelFlowName(aFlow));
}

void SandboxLevel::Report(LevelFlow aFlow) const {
    A::Verbose(FlowLine(aFlow), SENDER);
    if (onFlow) {
        onFlow(aFlow);
    }
}

void SandboxLevel::Describe(Platform::TypeBuilder<SandboxLevel>& aType) {
    aType.Name("SandboxLevel").Field("level", &SandboxLevel::level);
}
