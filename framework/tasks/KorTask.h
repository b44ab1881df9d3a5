#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "framework/tasks/ITask.h"

namespace Korvel::Tasks {

/// What both callback steps share: the callback, its stored arguments and the cycle flag.
/// `Derived` gives `Execute`; the setters return it so calls chain.
template <class Derived, class Result, class... Args>
class CallbackTask : public ITask {
public:
    using Process = std::function<Result(Args...)>;

    explicit CallbackTask(bool aIgnoreCycle) : _ignoreCycle(aIgnoreCycle) {}

    [[nodiscard]] bool IgnoreCycle() const override { return _ignoreCycle; }
    void IgnoreCycle(bool aValue) override { _ignoreCycle = aValue; }

    Derived& SetProcess(Process aProcess) {
        _process = std::move(aProcess);
        return static_cast<Derived&>(*this);
    }
    Derived& SetArguments(Args... aArgs) {
        _args.emplace(std::move(aArgs)...);
        return static_cast<Derived&>(*this);
    }
    void Release() override {
        _process = nullptr;
        _args.reset();
    }

protected:
    /// Whether there is a callback with its arguments to call.
    [[nodiscard]] bool CanCall() const { return _process && _args; }
    Result Call() { return std::apply(_process, *_args); }

private:
    Process _process;
    std::optional<std::tuple<Args...>> _args{std::in_place};
    bool _ignoreCycle;
};

/// A step whose callback reports when it is finished. A released step (or one without a
/// callback) counts as finished, so that its manager moves on instead of stalling.
template <class... Args>
class KorTaskOf : public CallbackTask<KorTaskOf<Args...>, bool, Args...> {
public:
    explicit KorTaskOf(bool aIgnoreCycle = false)
        : CallbackTask<KorTaskOf<Args...>, bool, Args...>(aIgnoreCycle) {}

    bool Execute() override { return !this->CanCall() || this->Call(); }
};

/// A step that runs its callback once and is finished.
template <class... Args>
class KorInstantTaskOf : public CallbackTask<KorInstantTaskOf<Args...>, void, Args...> {
public:
    explicit KorInstantTaskOf(bool aIgnoreCycle = false)
        : CallbackTask<KorInstantTaskOf<Args...>, void, Args...>(aIgnoreCycle) {}

    bool Execute() override {
        if (this->CanCall()) {
            this->Call();
        }
        return true;
    }
};

/// The kinds without arguments, and with up to five stored arguments.
using KorTask = KorTaskOf<>;
using KorInstantTask = KorInstantTaskOf<>;

}  // namespace Korvel::Tasks
