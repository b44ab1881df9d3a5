#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/CurrentField.h"
#include "core/systems/KorBaseScenario.h"
#include "platform/base/Current.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class SceneObject;
}

namespace Korvel::Core {

class KorDebugScenario;

/// How often (in frames) a debug scenario restarts its timing averages.
enum class AvgResetDuration : std::int32_t {
    Always = 1,
    VeryFast = 30,
    Fast = 60,
    Normal = 120,
    Slow = 300,
    Never = std::numeric_limits<std::int32_t>::max(),
};

/// Timings of one system inside a debug scenario, in milliseconds.
class KorSystemInfo {
public:
    explicit KorSystemInfo(ISystem& aSystem);

    [[nodiscard]] ISystem& System() const { return *_system; }
    /// The system's type name.
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] double AccumulatedDuration() const { return _accumulated; }
    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] double MinDuration() const { return _min; }
    [[nodiscard]] double MaxDuration() const { return _max; }
    /// Accumulated / count; 0 before the first measurement.
    [[nodiscard]] double AverageDuration() const {
        return _count == 0 ? 0.0 : _accumulated / _count;
    }

    void AddDuration(double aMilliseconds);
    void ResetDurations();

    /// Switched-off systems are skipped by the debug scenario.
    bool isActive = true;

private:
    ISystem* _system;
    std::string _name;
    double _accumulated = 0.0;
    int _count = 0;
    double _min = 0.0;
    double _max = 0.0;
};

/// The class-level settings of the debug scenarios. Owned by `CoreRuntime`.
struct DebugScenarioSettings : Platform::Current<DebugScenarioSettings> {
    AvgResetDuration avgResetDuration = AvgResetDuration::Never;
};

/// The component that shows a debug scenario in the scene: its object carries the
/// scenario's summary as its name. (The platform has no inspector to show more.)
class KorDebugScenarioBehaviour : public Platform::Cloneable<KorDebugScenarioBehaviour> {
public:
    [[nodiscard]] KorDebugScenario* Scenario() const { return _scenario; }
    void Init(KorDebugScenario* aScenario) { _scenario = aScenario; }

private:
    KorDebugScenario* _scenario = nullptr;
};

/// A scenario that measures its initialize- and execute-systems. For profiling; the game
/// does not use it. Its scene object (named after the scenario's last pass) is made in
/// the active scene; nested debug scenarios put theirs below it.
class KorDebugScenario : public KorBaseScenario {
    static AvgResetDuration& AvgResetDurationField();  // in the current `CoreRuntime`

public:
    /// Frames between restarts of the averages; `Never` by default. Class-level, kept by
    /// the current `CoreRuntime`.
    static constexpr CurrentField<&KorDebugScenario::AvgResetDurationField> avgResetDuration{};

    explicit KorDebugScenario(std::string aName = "DebugScenario");
    ~KorDebugScenario() override;

    using KorBaseScenario::Add;
    using KorBaseScenario::Remove;
    std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority = 0) override;
    std::shared_ptr<ISystem> Remove(ISystem& aSystem) override;

    void Initialize() override;
    void Execute() override;

    [[nodiscard]] const std::vector<KorSystemInfo>& InitializeInfos() const {
        return _initializeInfos;
    }
    [[nodiscard]] const std::vector<KorSystemInfo>& ExecuteInfos() const { return _executeInfos; }
    [[nodiscard]] KorSystemInfo* FindExecuteInfo(const ISystem& aSystem);
    [[nodiscard]] KorSystemInfo* FindInitializeInfo(const ISystem& aSystem);
    /// Milliseconds of the last pass.
    [[nodiscard]] double TotalMilliseconds() const { return _totalMilliseconds; }
    [[nodiscard]] Platform::SceneObject* Object() const { return _object.Get(); }

    /// "{name} ({ini} ini, {exe} exe, {ms:0.###} ms)".
    [[nodiscard]] std::string Summary() const;

    /// While set, `Execute` does nothing.
    bool isPaused = false;

private:
    void Rename();
    /// Runs one system's phase call unless it is switched off, adding its time.
    template <class Call>
    void TimedCall(std::vector<KorSystemInfo>& aInfos, const ISystem& aSystem, Call aCall);

    Platform::Ref<Platform::SceneObject> _object;
    std::vector<KorSystemInfo> _initializeInfos;
    std::vector<KorSystemInfo> _executeInfos;
    double _totalMilliseconds = 0.0;
    std::uint64_t _lastResetFrame = static_cast<std::uint64_t>(-1);
};

}  // namespace Korvel::Core
