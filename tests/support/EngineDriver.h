#pragma once

// Header only: include it from test executables that link the core.
#include "core/engine/KorEngine.h"
#include "platform/scene/Component.h"

namespace TestSupport {

/// Runs the engine's phases from the frame loop, as the game's bootstrappers do: per
/// physics step, per frame, and after every per-frame update.
class EngineDriver final : public Platform::Component {
public:
    void FixedUpdate() override { Korvel::Core::KorEngine::ExecuteFixed(); }
    void Update() override { Korvel::Core::KorEngine::Execute(); }
    void LateUpdate() override { Korvel::Core::KorEngine::ExecuteLate(); }
};

}  // namespace TestSupport
