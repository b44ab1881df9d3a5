#pragma once

#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"

class AngryObjectNode;
class CrystalNode;
class GameData;
class GameSettings;
class SmileBallNode;
class ThreatNode;
namespace Korvel::Inject {
template <class T>
class Members;
}

/// Writes the ball's face every frame: "Blend" = speed × `BLEND_PER_SPEED`, and "State"
/// the mood, by precedence: the demolish shell out (3) over an angry object closer than
/// `ANGRY_DISTANCE` (2) over a crystal closer than `CRYSTAL_DISTANCE` (4) over a threat
/// closer than `THREAT_DISTANCE` (1) over none (0); every distance strictly closer. A
/// ball that has left the engine keeps the face it had.
class EmotionSystem final : public Korvel::Core::ISystem, public Korvel::Core::IExecuteSystem {
public:
    static constexpr float BLEND_PER_SPEED = 1.15f;
    static constexpr float THREAT_DISTANCE = 3.0f;
    static constexpr float CRYSTAL_DISTANCE = 1.0f;
    static constexpr float ANGRY_DISTANCE = 0.8f;

    /// Injected; not read.
    Platform::Ref<::GameSettings> GameSettings;
    Platform::Ref<::GameData> GameData;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    static void InjectedMembers(Korvel::Inject::Members<EmotionSystem>& aMembers);

private:
    std::shared_ptr<Korvel::Core::KorNodeList<SmileBallNode>> _mainBallNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<CrystalNode>> _crytalsNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<ThreatNode>> _threatNodes;
    std::shared_ptr<Korvel::Core::KorNodeList<AngryObjectNode>> _angryObjectNodes;
};
