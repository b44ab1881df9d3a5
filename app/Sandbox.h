#pragma once

#include <string>

#include "platform/base/Result.h"

class SandboxLevel;

namespace App {

/// The sandbox's main scene, `assets/scenes/Sandbox.json`: the gameplay bootstrapper, the
/// game data and settings, and the level manager with the sandbox that drives it.
inline constexpr const char* SANDBOX_SCENE = "Sandbox";

/// Opens the sandbox main scene to play `aLevel`; the sandbox (never null), or the failure
/// (an unknown or malformed level, a broken sandbox scene). The level file is checked
/// whole here, so a bad level stops the run before its first frame.
Platform::Result<SandboxLevel*> OpenSandbox(const std::string& aLevel);

}  // namespace App
