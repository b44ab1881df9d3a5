#pragma once

#include <optional>

#include "platform/input/DeviceEvent.h"

namespace Platform {

struct InputEvent;

/// The window's event (render module) as a device event: finger ids become small
/// numbers from 0 in the order fingers come down, key names become `Key`s. Nullopt for
/// events that are not input (a quit, a key this layer does not name).
[[nodiscard]] std::optional<DeviceEvent> TranslateWindowEvent(const InputEvent& aEvent);

/// Makes the window's events feed `Input` (a closed window requests quit); `Input::Reset`
/// calls it.
void ConnectWindowInput();

}  // namespace Platform
