#pragma once

#include <functional>
#include <vector>

#include "core/engine/Event.h"
#include "core/systems/ISystem.h"
#include "framework/pools/KorPoolLoading.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace Korvel::Pools {

/// Fills the pools of its presets a few items per frame, from a routine: one frame after
/// `StartLoading` it raises `EventStart`, then adds `countPerStep` pools per frame.
class KorPoolLoader : public Platform::Component {
public:
    using LoaderCallback = std::function<void(KorPoolLoader&)>;

    Korvel::Event<KorPoolLoader&> EventStart;
    Korvel::Event<KorPoolLoader&> EventComplete;
    Korvel::Event<KorPoolLoader&, float> EventProcess;

    std::vector<KorPoolPreset*> pools;
    int countPerStep = 5;
    bool loadOnStart = false;

    KorPoolLoader& StartLoading();
    KorPoolLoader& OnStart(LoaderCallback aCallback);
    KorPoolLoader& OnComplete(LoaderCallback aCallback);
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    void Start() override;
    static void Describe(Platform::TypeBuilder<KorPoolLoader>& aType);

private:
    Platform::Routine Loading();

    KorPoolLoading _loading;
    bool _isStarted = false;
    LoaderCallback _startCallback;
    LoaderCallback _completeCallback;
};

/// The same loading as a system of a scenario: one step per `Execute` while started.
class KorPoolLoaderSystem : public Core::ISystem, public Core::IExecuteSystem {
public:
    using LoaderCallback = std::function<void(KorPoolLoaderSystem&)>;

    Korvel::Event<KorPoolLoaderSystem&> EventStart;
    Korvel::Event<KorPoolLoaderSystem&> EventComplete;
    Korvel::Event<KorPoolLoaderSystem&, float> EventProcess;

    std::vector<KorPoolPreset*> pools;
    int countPerStep = 5;

    /// Appends the named preset; asserts when it cannot be loaded.
    KorPoolLoaderSystem& AddPreset(std::string_view aFileName);
    KorPoolLoaderSystem& StartLoading();
    KorPoolLoaderSystem& OnStart(LoaderCallback aCallback);
    KorPoolLoaderSystem& OnComplete(LoaderCallback aCallback);
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    void Execute() override;

private:
    KorPoolLoading _loading;
    bool _isStarted = false;
    LoaderCallback _startCallback;
    LoaderCallback _completeCallback;
};

}  // namespace Korvel::Pools
