/*
 * Drives a queue of steps across ticks, with one current step held apart from the waiting ones.
 * Adding a step goes through Queue, which starts an idle manager; Start enters it in the shared
 * scenario in Auto mode and NextTask makes the first step current. Execute then runs that step
 * once per tick and lets NextTask advance when it is done. When no step is left, the following
 * tick stops the manager and notifies its listeners. Managers must be owned by a shared pointer,
 * as Do provides, because scheduling and finishing call shared_from_this.
 */
#include "framework/tasks/KorTaskManager.h"

#include "core/engine/KorEngine.h"
#include "framework/tasks/KorTaskManagerScenario.h"
#include "framework/tasks/TaskState.h"
#include "platform/time/Time.h"

namespace Korvel::Tasks {

std::shared_ptr<KorTaskManager> KorTaskManager::Do(bool aIsCycled) {
    return std::make_shared<KorTaskManager>(aIsCycled);
}

KorTaskManagerScenario& KorTaskManager::Scenario() {
    std::shared_ptr<KorTaskManagerScenario>& scenario =
        Platform::Current<TaskState>::Get().scenario;
    // Created on first use and then reused, so all automatic managers under the same task state
    // share one scenario.
    if (!scenario) {
        scenario = std::make_shared<KorTaskManagerScenario>();
        Core::KorEngine::Add(scenario, -1);
    }
    return *scenario;
}

void KorTaskManager::Unschedule() {
    // Without a scenario (none made yet, or the runtime already gone) no manager is in it.
    const TaskState* state = Platform::Current<TaskState>::Find();
    if (state != nullptr && state->scenario) {
        state->scenario->Remove(*this);
    }
}

TaskState::~TaskState() {
    // Removes the scenario only if the engine's registered one is this very object, so a different
    // one is left in place.
    if (scenario && Core::KorEngine::Get<KorTaskManagerScenario>() == scenario.get()) {
        Core::KorEngine::Remove(*scenario);
    }
}

KorTaskManager& KorTaskManager::Task(std::function<bool()> aProcess, bool aIgnoreCycle) {
    return Queue(MakeTask<KorTask>(std::move(aProcess), std::tuple<>(), aIgnoreCycle), false);
}

KorTaskManager& KorTaskManager::InstantTask(std::function<void()> aProcess, bool aIgnoreCycle) {
    return Queue(MakeTask<KorInstantTask>(std::move(aProcess), std::tuple<>(), aIgnoreCycle),
                 false);
}

KorTaskManager& KorTaskManager::UrgentTask(std::function<bool()> aProcess, bool aIgnoreCycle) {
    return Queue(MakeTask<KorTask>(std::move(aProcess), std::tuple<>(), aIgnoreCycle), true);
}

KorTaskManager& KorTaskManager::UrgentInstantTask(std::function<void()> aProcess,
                                                  bool aIgnoreCycle) {
    return Queue(MakeTask<KorInstantTask>(std::move(aProcess), std::tuple<>(), aIgnoreCycle), true);
}

KorTaskManager& KorTaskManager::Delay(float aTime, bool aIgnoreCycle) {
    // Capturing this is sound because the manager owns the step, which therefore cannot outlive
    // it.
    return Queue(MakeTask<KorTaskOf<float>>([this](float aWait) { return DelayProcess(aWait); },
                                            std::tuple{aTime}, aIgnoreCycle),
                 false);
}

KorTaskManager& KorTaskManager::UrgentDelay(float aTime, bool aIgnoreCycle) {
    return Queue(MakeTask<KorTaskOf<float>>([this](float aWait) { return DelayProcess(aWait); },
                                            std::tuple{aTime}, aIgnoreCycle),
                 true);
}

KorTaskManager& KorTaskManager::OnComplete(TaskManagerCompleteDelegate aCallback) {
    _completeDelegate = std::move(aCallback);
    return *this;
}

KorTaskManager& KorTaskManager::SetUpdateMode(UpdateMode aUpdateMode) {
    if (aUpdateMode == _updateMode) {
        return *this;
    }
    _updateMode = aUpdateMode;
    // An idle manager only records the mode, and Start reads it later. A running one has to join
    // or leave the scenario now.
    if (_isStarted) {
        if (aUpdateMode == UpdateMode::Manual) {
            Unschedule();
        } else {
            Scenario().Add(shared_from_this());
        }
    }
    return *this;
}

// An urgent step goes ahead of the waiting ones but does not interrupt the current step. Two
// urgent steps added in turn, A then B, run as B, A.
KorTaskManager& KorTaskManager::Queue(std::unique_ptr<ITask> aTask, bool aUrgent) {
    if (aUrgent) {
        _queue.push_front(std::move(aTask));
    } else {
        _queue.push_back(std::move(aTask));
    }
    // Called after the insertion, because Start takes the first step from the queue at once.
    Start();
    return *this;
}

void KorTaskManager::Start() {
    if (_isStarted) {
        return;
    }
    if (_updateMode == UpdateMode::Auto) {
        Scenario().Add(shared_from_this());
    }
    // A step still current from before a stop is moved on by this call: requeued when cycled,
    // otherwise released.
    NextTask(false);
    _isPaused = false;
    _isStarted = true;
}

void KorTaskManager::Stop() {
    if (!_isStarted) {
        return;
    }
    if (_updateMode == UpdateMode::Auto) {
        Unschedule();
    }
    _isStarted = false;
}

void KorTaskManager::Execute() {
    if (!_isStarted || _isPaused) {
        return;
    }
    if (!_isHasTask) {
        // Keep this manager alive through its own listeners even if the scenario held
        // the last reference.
        const auto self = shared_from_this();
        // Stopping comes before the notifications, so a listener that adds a step starts the
        // manager afresh; stopping afterwards would undo that.
        Stop();
        if (EventFinished.HasListeners()) {
            EventFinished.Raise(*this);
        }
        if (_completeDelegate) {
            // The callback is moved out before it runs, so it fires once and may itself set a new
            // one through OnComplete.
            auto callback = std::move(_completeDelegate);
            _completeDelegate = nullptr;
            callback();
        }
        return;
    }
    // The raw pointer remembers which step was called. If the current step has changed by the time
    // it returns, the old one may be destroyed, so it is compared but not used.
    ITask* step = _currentTask.get();
    if (step->Execute() && _currentTask.get() == step) {
        // Unless the step itself moved the manager on (Break, Kill and restart).
        NextTask(step->IgnoreCycle());
    }
}

void KorTaskManager::Break() {
    if (_isHasTask) {
        NextTask(_currentTask->IgnoreCycle());
    }
}

// The current step is not released, since Kill may be called from inside that step's own callback.
void KorTaskManager::Kill() {
    Stop();
    for (auto& task : _queue) {
        task->Release();
    }
    _queue.clear();
}

// With A current and B waiting, a cycled manager queues A behind B and makes B current, leaving A
// waiting. With the ignore flag set, or without cycling, A is released instead.
void KorTaskManager::NextTask(bool aIgnoreCycle) {
    if (_isHasTask) {
        if (!_isCycled || aIgnoreCycle) {
            _currentTask->Release();
            _currentTask.reset();
        } else {
            _queue.push_back(std::move(_currentTask));
        }
    }
    if (_queue.empty()) {
        _currentTask.reset();
        _isHasTask = false;
        return;
    }
    _currentTask = std::move(_queue.front());
    _queue.pop_front();
    _isHasTask = true;
}

// Adds up frame time in a field shared by the manager's delays, which works because one step is
// current at a time. A wait of 0.5 with frames of 0.2 reaches 0.2, 0.4 and 0.6, so it ends on the
// third tick and the extra 0.1 is dropped.
bool KorTaskManager::DelayProcess(float aTime) {
    const float accumulated = _delay + Platform::Time::DeltaTime();
    if (accumulated >= aTime) {
        _delay = 0;
        return true;
    }
    _delay = accumulated;
    return false;
}

}  // namespace Korvel::Tasks
