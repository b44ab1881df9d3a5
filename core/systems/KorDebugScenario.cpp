/*
 * Measures how long each system of a scenario takes to initialize and execute, and shows the
 * result as the name of a scene object. Add and Remove keep two lists of timing infos in step with
 * the base class's phase lists. Initialize and Execute walk the base lists, send each system
 * through TimedCall, which finds its info by address, and finish with Rename. The infos hold plain
 * pointers and own nothing, so an info must leave its list when its system leaves the scenario.
 */
#include "core/systems/KorDebugScenario.h"

#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace Korvel::Core {

namespace {

using Stopwatch = std::chrono::steady_clock;

// typeid on a reference to a polymorphic object gives its dynamic type, so the name is that of the
// concrete system. If demangling fails, the raw mangled name is used.
std::string TypeName(const ISystem& aSystem) {
    const char* mangled = typeid(aSystem).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    return name;
}

/// Up to three decimals, trailing zeros dropped ("0.###").
std::string ThreeDecimals(double aValue) {
    // For example 1.5 prints as "1.500" and becomes "1.5", while 2.0 prints as "2.000", shrinks to
    // "2." and then loses the point too.
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f", aValue);
    std::string result = text;
    while (!result.empty() && result.back() == '0') {
        result.pop_back();
    }
    if (!result.empty() && result.back() == '.') {
        result.pop_back();
    }
    // A tiny negative such as -0.0001 prints as "-0.000" and would otherwise end up as "-0".
    return result == "-0" ? "0" : result;
}

template <class I>
void RemoveInfo(std::vector<KorSystemInfo>& aInfos, const ISystem& aSystem) {
    std::erase_if(aInfos, [&](const KorSystemInfo& aInfo) { return &aInfo.System() == &aSystem; });
}

// Returns the first info with the system's address, so a system added twice has both its timings
// gathered in one info.
KorSystemInfo* FindInfo(std::vector<KorSystemInfo>& aInfos, const ISystem& aSystem) {
    for (KorSystemInfo& info : aInfos) {
        if (&info.System() == &aSystem) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace

KorSystemInfo::KorSystemInfo(ISystem& aSystem) : _system(&aSystem), _name(TypeName(aSystem)) {}

// The first measurement sets both bounds; otherwise the initial 0 would remain the minimum. After
// 2 ms and 5 ms the bounds are 2 and 5, the sum 7 and the average 3.5.
void KorSystemInfo::AddDuration(double aMilliseconds) {
    _min = _count == 0 ? aMilliseconds : std::min(_min, aMilliseconds);
    _max = _count == 0 ? aMilliseconds : std::max(_max, aMilliseconds);
    _accumulated += aMilliseconds;
    ++_count;
}

// Leaves isActive alone, so a system that was switched off stays off when the averages restart.
void KorSystemInfo::ResetDurations() {
    _accumulated = 0.0;
    _count = 0;
    _min = 0.0;
    _max = 0.0;
}

// The behaviour receives a plain pointer to this scenario, which the destructor has to clear
// again.
KorDebugScenario::KorDebugScenario(std::string aName) : KorBaseScenario(std::move(aName)) {
    Platform::SceneObject& object = Platform::World::Create(Name());
    object.AddComponent<KorDebugScenarioBehaviour>().Init(this);
    _object = &object;
    Rename();
}

AvgResetDuration& KorDebugScenario::AvgResetDurationField() {
    return Platform::Current<DebugScenarioSettings>::Get().avgResetDuration;
}

// The scene object may be gone already, hence the checks. If it still exists it stays in the
// scene, and only its pointer back to this scenario is cleared.
KorDebugScenario::~KorDebugScenario() {
    if (Platform::SceneObject* object = _object.Get()) {
        if (auto* behaviour = object->Get<KorDebugScenarioBehaviour>()) {
            behaviour->Init(nullptr);
        }
    }
}

// The lock state is read before the base call, which may run the system's own AddedToEngine. Infos
// are made only for an addition that really took place, so a queued one is not counted twice.
std::shared_ptr<ISystem> KorDebugScenario::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    const bool deferred = IsLocked();
    std::shared_ptr<ISystem> result = KorBaseScenario::Add(aSystem, aPriority);
    if (deferred || !aSystem) {
        return result;  // the replay calls Add again
    }
    // A nested debug scenario's object moves below this one, so the scene hierarchy mirrors the
    // nesting. If either object is gone the systems are still added.
    if (auto* nested = dynamic_cast<KorDebugScenario*>(aSystem.get())) {
        Platform::SceneObject* mine = _object.Get();
        Platform::SceneObject* theirs = nested->_object.Get();
        if (mine != nullptr && theirs != nullptr) {
            theirs->Transform().SetParent(&mine->Transform());
        }
    }
    // One system can enter both lists. A nested scenario does, since it implements both phases.
    if (dynamic_cast<IInitializeSystem*>(aSystem.get()) != nullptr) {
        _initializeInfos.emplace_back(*aSystem);
    }
    if (dynamic_cast<IExecuteSystem*>(aSystem.get()) != nullptr) {
        _executeInfos.emplace_back(*aSystem);
    }
    return result;
}

// While locked the infos stay, because the system is still in the phase lists until the replay
// calls Remove again.
std::shared_ptr<ISystem> KorDebugScenario::Remove(ISystem& aSystem) {
    const bool deferred = IsLocked();
    std::shared_ptr<ISystem> result = KorBaseScenario::Remove(aSystem);
    if (!deferred) {
        RemoveInfo<IInitializeSystem>(_initializeInfos, aSystem);
        RemoveInfo<IExecuteSystem>(_executeInfos, aSystem);
    }
    return result;
}

// The time covers everything inside the call, so a nested scenario's figure includes its children.
// A system without an info still runs and counts towards the total.
template <class Call>
void KorDebugScenario::TimedCall(std::vector<KorSystemInfo>& aInfos, const ISystem& aSystem,
                                 Call aCall) {
    KorSystemInfo* info = FindInfo(aInfos, aSystem);
    if (info != nullptr && !info->isActive) {
        return;  // switched off in the debug view
    }
    const auto start = Stopwatch::now();
    aCall();
    const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    _totalMilliseconds += ms;
    if (info != nullptr) {
        info->AddDuration(ms);
    }
}

void KorDebugScenario::Initialize() {
    _totalMilliseconds = 0.0;
    // The walk hands out the phase interface, but infos are keyed by the ISystem address, so the
    // system is cast across to that face first.
    Walk(InitializeSystems(), [this](IInitializeSystem& aSystem) {
        TimedCall(_initializeInfos, dynamic_cast<ISystem&>(aSystem), [&] { aSystem.Initialize(); });
    });
    Rename();
}

void KorDebugScenario::Execute() {
    if (!IsEnabled() || isPaused) {
        return;
    }
    // Once per frame: several passes in one frame belong to the same average.
    const auto period = static_cast<std::uint64_t>(AvgResetDurationField());
    const std::uint64_t frame = Platform::Time::FrameCount();
    // With Fast (60) the averages restart on frames 60, 120 and so on. A second pass in frame 120
    // finds _lastResetFrame already at 120 and keeps what the first one measured.
    if (frame % period == 0 && frame != _lastResetFrame) {
        _lastResetFrame = frame;
        for (KorSystemInfo& info : _initializeInfos) {
            info.ResetDurations();
        }
        for (KorSystemInfo& info : _executeInfos) {
            info.ResetDurations();
        }
    }
    _totalMilliseconds = 0.0;
    Walk(ExecuteSystems(), [this](IExecuteSystem& aSystem) {
        TimedCall(_executeInfos, dynamic_cast<ISystem&>(aSystem), [&] { aSystem.Execute(); });
    });
    Rename();
}

// The pointer leads into the info vector, so callers should not keep it across an Add or Remove.
KorSystemInfo* KorDebugScenario::FindExecuteInfo(const ISystem& aSystem) {
    return FindInfo(_executeInfos, aSystem);
}

KorSystemInfo* KorDebugScenario::FindInitializeInfo(const ISystem& aSystem) {
    return FindInfo(_initializeInfos, aSystem);
}

// The counts include switched-off systems, and the time is that of the latest pass of either
// phase, as in "Main (2 ini, 5 exe, 1.25 ms)".
std::string KorDebugScenario::Summary() const {
    return Name() + " (" + std::to_string(_initializeInfos.size()) + " ini, " +
           std::to_string(_executeInfos.size()) + " exe, " + ThreeDecimals(_totalMilliseconds) +
           " ms)";
}

// Only the scene object's name changes. Name() stays the bare scenario name, so summaries don't
// pile up.
void KorDebugScenario::Rename() {
    if (Platform::SceneObject* object = _object.Get()) {
        object->Name(Summary());
    }
}

}  // namespace Korvel::Core
