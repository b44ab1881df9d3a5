#pragma once

namespace Tovrik {

/// The stored sound setting, as the audio module's gate: sound plays while the saved
/// record's `enableSounds` is on, read with the record's own key and format (so the
/// settings panel's toggle takes effect with the next frame).
[[nodiscard]] bool IsSoundOn();

}  // namespace Tovrik
