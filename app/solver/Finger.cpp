#include "app/solver/Finger.h"

#include <array>
#include <string_view>

#include "app/Driver.h"
#include "app/solver/Attempt.h"
#include "gameplay/level/MainBall.h"
#include "platform/input/DeviceEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/levels/LevelManager.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/MenuScreens.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/hud/TouchStickController.h"

namespace App::Solver {

namespace {

using Platform::DeviceEvent;

/// The buttons that move the game on, best first.
constexpr std::array<std::string_view, 4> FORWARD_BUTTONS{"Next", "Close", "Skip", "Restart"};
/// A button this faded in is shown.
constexpr float SHOWN_ALPHA = 0.99f;

/// The rank of a button's name among `FORWARD_BUTTONS`; the list's size when not there.
std::size_t RankOf(std::string_view aName) {
    std::size_t rank = 0;
    while (rank < FORWARD_BUTTONS.size() && FORWARD_BUTTONS[rank] != aName) {
        ++rank;
    }
    return rank;
}

/// Whether `aObject` is `aAncestor` or below it.
bool IsWithin(const Platform::SceneObject& aObject, const Platform::SceneObject& aAncestor) {
    for (const Platform::Transform* at = &aObject.Transform(); at != nullptr; at = at->Parent()) {
        if (&at->Object() == &aAncestor) {
            return true;
        }
    }
    return false;
}

/// Whether a touch at `aPixel` reaches `aObject` (or a widget below it): the topmost
/// listening widget there, for some UI camera, is its.
bool Reaches(const glm::vec2& aPixel, const Platform::SceneObject& aObject) {
    for (const Platform::UiCamera* camera : Platform::World::FindAll<Platform::UiCamera>()) {
        if (!camera->Enabled()) {
            continue;
        }
        const Platform::Widget* hit = camera->WidgetAt(aPixel);
        if (hit != nullptr && IsWithin(hit->Object(), aObject)) {
            return true;
        }
    }
    return false;
}

/// Where the recording first presses; the middle of the screen when it presses nothing.
glm::vec2 FirstPressPoint(const Replay& aRecording) {
    for (const Replay::Event& event : aRecording.events) {
        if (event.event.type == DeviceEvent::Type::PointerDown) {
            return event.event.position;
        }
    }
    return PRESS_POINT;
}

/// Whether the lobby's touch at `aPixel` reaches the touch stick that starts the level
/// (no cover or screen lies over it).
bool StickTakes(const glm::vec2& aPixel) {
    const auto* stick = Tovrik::MenuController<Tovrik::TouchStickController>();
    return stick != nullptr && stick->View() != nullptr && Reaches(aPixel, stick->View()->Object());
}

/// Where a tap hits the shown button on `aObject`: the middle of its widget, when that is
/// on the screen and no other widget lies over it; nothing otherwise.
std::optional<glm::vec2> TapPoint(Platform::SceneObject& aObject, Platform::Widget* aWidget) {
    if (aWidget == nullptr || !aObject.ActiveInHierarchy() || aWidget->FinalAlpha() < SHOWN_ALPHA) {
        return std::nullopt;
    }
    const Platform::UiRoot* root = aWidget->Root();
    if (root == nullptr) {
        return std::nullopt;
    }
    const glm::vec2 pixel = root->RootToScreen(aWidget->RectInRoot().Center());
    if (!Reaches(pixel, aObject)) {
        return std::nullopt;
    }
    return pixel;
}

/// Where to tap the best shown button that moves the game on, if one is shown.
std::optional<glm::vec2> ForwardButton() {
    std::size_t best = FORWARD_BUTTONS.size();
    std::optional<glm::vec2> at;
    auto consider = [&](Platform::SceneObject& aObject, Platform::Widget* aWidget) {
        const std::size_t rank = RankOf(aObject.Name());
        if (rank >= best) {
            return;
        }
        if (const std::optional<glm::vec2> point = TapPoint(aObject, aWidget)) {
            best = rank;
            at = point;
        }
    };
    for (Tovrik::UIButtonTrigger* button : Platform::World::FindAll<Tovrik::UIButtonTrigger>()) {
        if (!button->IsDisabled() && !button->IsLoading()) {
            consider(button->Object(), button->Widget());
        }
    }
    for (Platform::Button* button : Platform::World::FindAll<Platform::Button>()) {
        if (button->isEnabled) {
            consider(button->Object(), Platform::Widget::LiveOn(button->Object()));
        }
    }
    return at;
}

}  // namespace

Finger::Finger(Prepare aPrepare) : _prepare(std::move(aPrepare)) {}

void Finger::Poll(double /*aSeconds*/) {
    ++_frame;
    if (!_failure.empty()) {
        return;
    }
    const auto* screens = Platform::World::FindFirst<Tovrik::MenuScreens>();
    const auto* manager = Platform::World::FindFirst<Tovrik::LevelManager>();
    const bool waiting = screens != nullptr && screens->IsWaitingForStart();
    if (!_ball && !_playing) {
        _ball = Platform::World::FindFirst<MainBall>();
        _ballFrame = _frame;
    }
    if (_playing) {
        if (!_ball) {
            // The level went (failed and loaded again) before its input finished it.
            Fail(_playing->level + ": not finished by its input: the level ended on the way");
            return;
        }
        Play(*_playing);
        return;
    }
    if (_tapAt) {
        if (_frame >= _releaseAt) {
            Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, *_tapAt));
            _tapAt.reset();
            _quietUntil = _frame + SETTLE_FRAMES;
        }
        return;
    }
    if (_frame > _movedAt + STUCK_FRAMES) {
        Fail((manager != nullptr ? manager->LastScene() + ": " : std::string()) + "stuck for " +
             std::to_string(STUCK_FRAMES) +
             " frames: no level to start and no button shown that moves the game on");
        return;
    }
    if (waiting && manager != nullptr) {
        Start(manager->LastScene());
        return;
    }
    if (_frame >= _quietUntil) {
        TapThroughScreens();
    }
}

void Finger::Start(const std::string& aLevel) {
    auto found = _recordings.find(aLevel);
    if (found == _recordings.end()) {
        std::optional<Platform::Result<Recording>> prepared = _prepare(aLevel);
        if (!prepared) {
            _movedAt = _frame;  // waiting for the recording is not being stuck
            return;
        }
        if (!*prepared) {
            Fail(prepared->Error());
            return;
        }
        found = _recordings.emplace(aLevel, std::move(**prepared)).first;
    }
    const Replay& recording = found->second.replay;
    const std::uint64_t firstPress = recording.FirstPressFrame();
    const std::uint64_t wait =
        firstPress > found->second.ballFrame ? firstPress - found->second.ballFrame : 0;
    if (!_ball || _frame < _ballFrame + wait || !StickTakes(FirstPressPoint(recording))) {
        return;
    }
    Playing playing;
    playing.level = aLevel;
    playing.recording = &recording;
    playing.startFrame = _frame;
    playing.firstPress = firstPress;
    const std::uint64_t length =
        recording.frames > playing.firstPress ? recording.frames - playing.firstPress : 0;
    playing.deadline = _frame + length + FINISH_MARGIN;
    while (playing.next < recording.events.size() &&
           recording.events[playing.next].frame < playing.firstPress) {
        ++playing.next;  // what came before the first press is the sandbox's, not the level's
    }
    _playing = playing;
    _movedAt = _frame;
    Play(*_playing);
}

void Finger::Play(Playing& aPlaying) {
    if (Platform::Component* end = TrackEndOf(); end != nullptr && IsReached(*end)) {
        if (Platform::Input::PointerHeld()) {
            Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp,
                                                       Platform::Input::PointerPosition()));
        }
        ++_finished;
        _playing.reset();
        _quietUntil = _frame + SETTLE_FRAMES;
        _movedAt = _frame;
        return;
    }
    if (_frame > aPlaying.deadline) {
        Fail(aPlaying.level + ": not finished by its input within " +
             std::to_string(aPlaying.deadline - aPlaying.startFrame) + " frames of its start");
        return;
    }
    // The recorded frame this frame stands for.
    const std::uint64_t recorded = aPlaying.firstPress + (_frame - aPlaying.startFrame);
    const auto& events = aPlaying.recording->events;
    while (aPlaying.next < events.size() && events[aPlaying.next].frame <= recorded) {
        Platform::Input::Feed(events[aPlaying.next++].event);
    }
}

void Finger::TapThroughScreens() {
    const std::optional<glm::vec2> at = ForwardButton();
    if (!at) {
        return;
    }
    Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, *at));
    _movedAt = _frame;
    _tapAt = at;
    _releaseAt = _frame + TAP_FRAMES;
}

void Finger::Fail(const std::string& aProblem) {
    _failure = aProblem;
    _playing.reset();
    RequestStop();
}

}  // namespace App::Solver
