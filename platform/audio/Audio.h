#pragma once

#include <functional>
#include <span>

#include "platform/audio/Sound.h"
#include "platform/base/Result.h"

namespace Platform {

/// The game's sound: synthesised effects mixed through a limiter (never past -1 dBFS)
/// into SDL's default output device.
///
/// Without an open device (headless, no sound card, tests) everything works and nothing
/// is heard; `Mix` pulls the mixed samples by hand. Whether sound may play at all is the
/// gate's answer (the game installs one reading its stored sound setting): while it says
/// no, `Play` does nothing and whatever plays is cut once a frame (`Update`).
class Audio {
public:
    static constexpr int SAMPLE_RATE = 48000;
    /// The ball's speed (m/s) at which the rolling loop reaches its full level and pitch.
    static constexpr float ROLLING_FULL_SPEED = 18.0f;
    /// Unscaled seconds without a `Rolling` call after which the loop fades out (the level
    /// ended, the game paused).
    static constexpr double ROLLING_HOLD = 0.1;

    /// Opens and starts the default output device, and synthesises every effect on a
    /// thread of its own meanwhile. Fails when there is none (no error is reported: the
    /// game plays on in silence).
    static Result<void> Open();
    [[nodiscard]] static bool IsOpen();
    /// Stops and closes the device (the runtime's end does it too).
    static void Close();

    /// Installs what says whether sound may play now; an empty function lets it always.
    static void SetGate(std::function<bool()> aAllowed);
    [[nodiscard]] static bool IsAllowed();

    /// Starts one effect at `aVolume` (1 = as made) and `aPitch` (playback rate).
    static void Play(Sound aSound, float aVolume = 1.0f, float aPitch = 1.0f);
    /// Sets the rolling loop from the ball's speed on the track; 0 when it is off the
    /// track (the loop fades out). Called every physics step; the loop glides between.
    static void Rolling(float aSpeed);

    /// How many times `aSound` has started in this runtime (plays the gate refused do not
    /// count): what a run's summary or a test reads to tell what was heard.
    [[nodiscard]] static unsigned Started(Sound aSound);
    /// The level the rolling loop is gliding to (0 = silent).
    [[nodiscard]] static float RollingLevel();

    /// Once a frame: asks the gate and, when it says no, silences what plays; fades the
    /// rolling loop out when nothing has set it for `ROLLING_HOLD`.
    static void Update();
    /// Writes the next mixed samples (mono, `SAMPLE_RATE`); the device's thread calls it.
    static void Mix(std::span<float> aOut);
};

}  // namespace Platform
