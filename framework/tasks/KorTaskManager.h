#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <tuple>

#include "core/engine/Event.h"
#include "framework/tasks/KorTask.h"

namespace Korvel::Tasks {

class KorTaskManagerScenario;

enum class UpdateMode { Auto = 0, Manual = 1 };

/// Runs a queue of steps one after another across frames: the current step is called
/// once per tick until it is done, then the next one becomes current (and first runs on
/// the next tick). A cycled manager puts finished steps back at the end of its queue.
/// Automatic managers are ticked by the task-manager scenario (priority -1 in the engine's
/// root scenario), which keeps a running manager alive. Every step-adding operation
/// starts the manager and returns it, so calls chain:
///
///     auto hint = KorTaskManager::Do(true);
///     hint->Task(RotateHand).Task(ResetHand).Delay(0.5f);
class KorTaskManager : public std::enable_shared_from_this<KorTaskManager> {
public:
    using TaskManagerDelegate = Korvel::Delegate<void(KorTaskManager&)>;
    using TaskManagerCompleteDelegate = std::function<void()>;

    /// A new idle manager.
    [[nodiscard]] static std::shared_ptr<KorTaskManager> Do(bool aIsCycled = false);
    /// The scenario that ticks automatic managers, added to the engine on first use; kept
    /// by the current `FrameworkRuntime`.
    static KorTaskManagerScenario& Scenario();

    explicit KorTaskManager(bool aIsCycled = false) : _isCycled(aIsCycled) {}
    KorTaskManager(const KorTaskManager&) = delete;
    KorTaskManager& operator=(const KorTaskManager&) = delete;

    /// Raised on the tick after the queue ran out.
    Korvel::Event<KorTaskManager&> EventFinished;

    KorTaskManager& Task(std::function<bool()> aProcess, bool aIgnoreCycle = false);
    template <class... Args>
    KorTaskManager& Task(std::type_identity_t<std::function<bool(Args...)>> aProcess,
                         std::tuple<Args...> aArgs, bool aIgnoreCycle = false) {
        return Queue(
            MakeTask<KorTaskOf<Args...>>(std::move(aProcess), std::move(aArgs), aIgnoreCycle),
            false);
    }
    KorTaskManager& InstantTask(std::function<void()> aProcess, bool aIgnoreCycle = false);
    template <class... Args>
    KorTaskManager& InstantTask(std::type_identity_t<std::function<void(Args...)>> aProcess,
                                std::tuple<Args...> aArgs, bool aIgnoreCycle = false) {
        return Queue(MakeTask<KorInstantTaskOf<Args...>>(std::move(aProcess), std::move(aArgs),
                                                         aIgnoreCycle),
                     false);
    }
    /// The same, but the step goes to the front of the queue.
    KorTaskManager& UrgentTask(std::function<bool()> aProcess, bool aIgnoreCycle = false);
    template <class... Args>
    KorTaskManager& UrgentTask(std::type_identity_t<std::function<bool(Args...)>> aProcess,
                               std::tuple<Args...> aArgs, bool aIgnoreCycle = false) {
        return Queue(
            MakeTask<KorTaskOf<Args...>>(std::move(aProcess), std::move(aArgs), aIgnoreCycle),
            true);
    }
    KorTaskManager& UrgentInstantTask(std::function<void()> aProcess, bool aIgnoreCycle = false);
    template <class... Args>
    KorTaskManager& UrgentInstantTask(std::type_identity_t<std::function<void(Args...)>> aProcess,
                                      std::tuple<Args...> aArgs, bool aIgnoreCycle = false) {
        return Queue(MakeTask<KorInstantTaskOf<Args...>>(std::move(aProcess), std::move(aArgs),
                                                         aIgnoreCycle),
                     true);
    }
    /// A step that waits `aTime` seconds of scaled frame time.
    KorTaskManager& Delay(float aTime, bool aIgnoreCycle = false);
    KorTaskManager& UrgentDelay(float aTime, bool aIgnoreCycle = false);

    /// One-shot: called (once) when the queue has run out; replaces an earlier one.
    KorTaskManager& OnComplete(TaskManagerCompleteDelegate aCallback);
    KorTaskManager& SetUpdateMode(UpdateMode aUpdateMode);
    [[nodiscard]] UpdateMode GetUpdateMode() const { return _updateMode; }

    /// One tick: called by the scenario in `Auto` mode, by the owner in `Manual` mode.
    void Execute();
    /// Abandons the current step and moves on.
    void Break();
    /// Stops and releases every waiting step; the current one is kept and, if the manager
    /// starts again, moves on by the usual rule (back to the queue's end when cycled).
    void Kill();

    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    void IsPaused(bool aValue) { _isPaused = aValue; }
    [[nodiscard]] bool IsCycled() const { return _isCycled; }
    void IsCycled(bool aValue) { _isCycled = aValue; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    /// Waiting steps (the current one not counted).
    [[nodiscard]] int TaskCount() const { return static_cast<int>(_queue.size()); }

private:
    friend class KorTaskManagerScenario;

    /// Out of the ticking scenario, if it is in it.
    void Unschedule();

    template <class Kind, class Process, class Tuple>
    static std::unique_ptr<ITask> MakeTask(Process aProcess, Tuple aArgs, bool aIgnoreCycle) {
        auto task = std::make_unique<Kind>(aIgnoreCycle);
        task->SetProcess(std::move(aProcess));
        std::apply([&](auto&&... aValues) { task->SetArguments(std::move(aValues)...); }, aArgs);
        return task;
    }

    KorTaskManager& Queue(std::unique_ptr<ITask> aTask, bool aUrgent);
    void Start();
    void Stop();
    void NextTask(bool aIgnoreCycle);
    bool DelayProcess(float aTime);

    TaskManagerCompleteDelegate _completeDelegate;
    std::deque<std::unique_ptr<ITask>> _queue;
    std::unique_ptr<ITask> _currentTask;
    bool _isHasTask = false;
    float _delay = 0;
    UpdateMode _updateMode = UpdateMode::Auto;
    bool _isCycled;
    bool _isPaused = false;
    bool _isStarted = false;
    bool _isScheduled = false;  // in the scenario's list
};

}  // namespace Korvel::Tasks
