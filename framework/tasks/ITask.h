#pragma once

namespace Korvel::Tasks {

/// One step of a task manager's queue: called once per tick until it reports done.
class ITask {
public:
    virtual ~ITask() = default;
    /// When true the step is dropped after it finishes, even in a cycled manager.
    [[nodiscard]] virtual bool IgnoreCycle() const = 0;
    virtual void IgnoreCycle(bool aValue) = 0;
    /// True when the step is finished.
    virtual bool Execute() = 0;
    /// Drops the callback and stored arguments; the step is not run again.
    virtual void Release() = 0;
};

}  // namespace Korvel::Tasks
