#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>

#include "platform/input/DeviceEvent.h"
#include "platform/input/Keys.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

/// Something that feeds device events once per frame, before they are applied (a
/// script, a replay). `aSeconds`: unscaled time since the source was installed.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(double aSeconds) = 0;
};

/// The pointer, touches, keys and screen size as the game sees them in the current
/// frame. Devices `Feed` events at any time; they take effect together at the start of
/// the next frame (the frame loop's `FrameStart` hook runs `BeginFrame`).
///
/// Within one frame: `PointerDown` is true on the frame the pointer went down and
/// `PointerUp` on the frame it came up; `PointerHeld` is true while it is down, the
/// frame it went down included. A press and release inside one frame gives down, held
/// and up together, so a quick tap is never lost. The first finger down while the
/// pointer is up drives the primary pointer too, as on a phone.
class Input {
public:
    // The game's side ------------------------------------------------------------------
    [[nodiscard]] static bool PointerDown();
    [[nodiscard]] static bool PointerHeld();
    [[nodiscard]] static bool PointerUp();
    /// Last known position of the primary pointer (pixels, origin bottom-left).
    [[nodiscard]] static glm::vec2 PointerPosition();

    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static const Touch& GetTouch(int aIndex);
    [[nodiscard]] static std::span<const Touch> Touches();

    [[nodiscard]] static bool GetKey(Key aKey);
    [[nodiscard]] static bool GetKeyDown(Key aKey);
    [[nodiscard]] static bool GetKeyUp(Key aKey);

    /// Screen size in pixels; 414 × 896 (the default portrait window) until told.
    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();
    /// True once the window was closed (or `RequestQuit`); the run loop stops on it.
    [[nodiscard]] static bool QuitRequested();

    // The devices' side ----------------------------------------------------------------
    /// Queues an event for the next frame start. The window's events arrive this way on
    /// their own (the graphics module pumps them); the widget toolkit reads the applied
    /// state.
    static void Feed(const DeviceEvent& aEvent);
    /// What the window's own devices report: queued like `Feed` unless the devices are
    /// shut out, as while a recorded run plays (its events alone make the run).
    static void FeedFromDevice(const DeviceEvent& aEvent);
    /// Whether `FeedFromDevice` is heard (the default, and again after a reset).
    static void ListenToDevices(bool aListen);
    static void RequestQuit();
    /// A window position (origin top-left, y down) as a screen position.
    [[nodiscard]] static glm::vec2 FromTopLeft(float aX, float aY);
    /// Installs a source polled at every frame start (null removes it); its clock starts now.
    static void SetSource(std::shared_ptr<InputSource> aSource);
    /// Called with every event as a frame start applies it, in order (recording a run);
    /// an empty function removes it.
    static void SetObserver(std::function<void(const DeviceEvent&)> aObserver);

    // The frame's side -----------------------------------------------------------------
    /// Applies the events fed since the last frame; the runtime hooks it to the frame
    /// start, after the window's event pump.
    static void BeginFrame();
};

}  // namespace Platform
