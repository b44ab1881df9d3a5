#pragma once

#include <memory>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"

class CrystalNode;
class GameData;
namespace Korvel::Inject {
template <class T>
class Members;
}

/// Counts the crystals the ball breaks into the session's counts and the in-game bar.
/// After each level load, the first late update that sees crystals sets the current count
/// to 0 and the maximum to the number of crystals, and gives both to the in-game screen;
/// a level without crystals gets 0 of 0 at its initialisation instead, so the previous
/// level's counts are neither shown nor counted. Each frame, a crystal that is ready to
/// break leaves the engine (so it counts once) and adds one to the current count.
class CrystalSystem final : public Korvel::Core::ISystem,
                            public Korvel::Core::IExecuteSystem,
                            public Korvel::Core::IInitializeSystem,
                            public Korvel::Core::IExecuteLateSystem {
public:
    Platform::Ref<::GameData> GameData;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Initialize() override;
    void Execute() override;
    void ExecuteLate() override;

    static void InjectedMembers(Korvel::Inject::Members<CrystalSystem>& aMembers);

private:
    std::shared_ptr<Korvel::Core::KorNodeList<CrystalNode>> _crystalNodes;
    bool _isInit = false;
};
