/*
 * Spreads the creation of pools over several frames, once as a component driven by a routine and
 * once as a system driven by Execute. Both leave the counting to KorPoolLoading and report start,
 * progress and completion through an event followed by a one-shot callback. The presets must be in
 * place before StartLoading, which counts their items.
 */
#include "framework/pools/KorPoolLoader.h"

#include "core/logger/A.h"
#include "platform/resources/Resources.h"

namespace Korvel::Pools {

namespace {
template <class Callback, class Self>
void CallOnce(Callback& aCallback, Self& aSelf) {
    if (aCallback) {
        // Emptied before the call, so the callback can register a successor without it being wiped
        // afterwards.
        auto callback = std::move(aCallback);
        aCallback = nullptr;
        callback(aSelf);
    }
}
}  // namespace

// Component -------------------------------------------------------------------------------

void KorPoolLoader::Describe(Platform::TypeBuilder<KorPoolLoader>& aType) {
    aType.Name("KorPoolLoader")
        .Field("pools", &KorPoolLoader::pools)
        .Field("countPerStep", &KorPoolLoader::countPerStep, 1, 10000)
        .Field("loadOnStart", &KorPoolLoader::loadOnStart);
}

void KorPoolLoader::Start() {
    if (loadOnStart) {
        StartLoading();
    }
}

KorPoolLoader& KorPoolLoader::StartLoading() {
    if (_isStarted) {
        return *this;
    }
    Core::A::Assert(pools.empty(), "Nothing for pooling!", "KorPoolLoader");
    _loading.Begin(pools);
    // Set before the routine starts, so repeated calls during loading change nothing. The routine
    // first waits a frame, which lets OnStart be chained after this call.
    _isStarted = true;
    StartRoutine(Loading());
    return *this;
}

Platform::Routine KorPoolLoader::Loading() {
    co_await Platform::NextFrame();
    EventStart.Raise(*this);
    CallOnce(_startCallback, *this);
    while (true) {
        // 12 items at 5 per step give progress 5/12, 10/12 and 1 over three frames. With no items,
        // completion follows the start directly and EventProcess is not raised.
        if (!_loading.IsDone()) {
            EventProcess.Raise(*this, _loading.Step(pools, countPerStep));
        }
        if (_loading.IsDone()) {
            break;
        }
        co_await Platform::NextFrame();
    }
    EventComplete.Raise(*this);
    CallOnce(_completeCallback, *this);
    _isStarted = false;
}

KorPoolLoader& KorPoolLoader::OnStart(LoaderCallback aCallback) {
    _startCallback = std::move(aCallback);
    return *this;
}

KorPoolLoader& KorPoolLoader::OnComplete(LoaderCallback aCallback) {
    _completeCallback = std::move(aCallback);
    return *this;
}

// System ----------------------------------------------------------------------------------

KorPoolLoaderSystem& KorPoolLoaderSystem::AddPreset(std::string_view aFileName) {
    auto* preset = Platform::Resources::Load<KorPoolPreset>(aFileName);
    Core::A::Assert(preset == nullptr, "Can't load `" + std::string(aFileName) + "` pool asset!",
                    "KorPoolLoaderSystem");
    // A preset that failed to load is not stored.
    if (preset != nullptr) {
        pools.push_back(preset);
    }
    return *this;
}

KorPoolLoaderSystem& KorPoolLoaderSystem::StartLoading() {
    if (_isStarted) {
        Core::A::Editor::Warning("Already started!", "KorPoolLoaderSystem");
        return *this;
    }
    Core::A::Assert(pools.empty(), "Nothig for loading!", "KorPoolLoaderSystem");
    _loading.Begin(pools);
    // Raised inside this call, unlike in the component, so OnStart must be set beforehand.
    EventStart.Raise(*this);
    CallOnce(_startCallback, *this);
    _isStarted = true;
    return *this;
}

void KorPoolLoaderSystem::Execute() {
    if (!_isStarted) {
        return;
    }
    if (!_loading.IsDone()) {
        EventProcess.Raise(*this, _loading.Step(pools, countPerStep));
    }
    if (_loading.IsDone()) {
        // Cleared before the handlers run, so they can call StartLoading for another round. The
        // component clears its flag after them.
        _isStarted = false;
        EventComplete.Raise(*this);
        CallOnce(_completeCallback, *this);
    }
}

KorPoolLoaderSystem& KorPoolLoaderSystem::OnStart(LoaderCallback aCallback) {
    _startCallback = std::move(aCallback);
    return *this;
}

KorPoolLoaderSystem& KorPoolLoaderSystem::OnComplete(LoaderCallback aCallback) {
    _completeCallback = std::move(aCallback);
    return *this;
}

}  // namespace Korvel::Pools
