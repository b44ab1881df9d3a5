#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "framework/tasks/ITask.h"

namespace Korvel::Tasks {

/// A step whose callback reports when it is finished. A released step (or one without a
/// callback) counts as finished, so that its manager moves on instead of stalling.
template <class... Args>
class KorTaskOf : public ITask {
public:
    using Process = std::function<bool(Args...)>;

    explicit KorTaskOf(bool aIgnoreCycle = false) : _ignoreCycle(aIgnoreCycle) {}

    [[nodiscard]] bool IgnoreCycle() const override { return _ignoreCycle; }
    void IgnoreCycle(bool aValue) override { _ignoreCycle = aValue; }

    KorTaskOf& SetProcess(Process aProcess) {
        _process = std::move(aProcess);
        return *this;
    }
    KorTaskOf& SetArguments(Args... aArgs) {
        _args.emplace(std::move(aArgs)...);
        return *this;
    }

    bool Execute() override {
        if (!_process || !_args) {
            return true;
        }
        return std::apply(_process, *_args);
    }
    void Release() override {
        _process = nullptr;
        _args.reset();
    }

private:
    Process _process;
    std::optional<std::tuple<Args...>> _args{std::in_place};
    bool _ignoreCycle;
};

/// A step that runs its callback once and is finished.
template <class... Args>
class KorInstantTaskOf : public ITask {
public:
    using Process = std::function<void(Args...)>;

    explicit KorInstantTaskOf(bool aIgnoreCycle = false) : _ignoreCycle(aIgnoreCycle) {}

    [[nodiscard]] bool IgnoreCycle() const override { return _ignoreCycle; }
    void IgnoreCycle(bool aValue) override { _ignoreCycle = aValue; }

    KorInstantTaskOf& SetProcess(Process aProcess) {
        _process = std::move(aProcess);
        return *this;
    }
    KorInstantTaskOf& SetArguments(Args... aArgs) {
        _args.emplace(std::move(aArgs)...);
        return *this;
    }

    bool Execute() override {
        if (_process && _args) {
            std::apply(_process, *_args);
        }
        return true;
    }
    void Release() override {
        _process = nullptr;
        _args.reset();
    }

private:
    Process _process;
    std::optional<std::tuple<Args...>> _args{std::in_place};
    bool _ignoreCycle;
};

/// The kinds without arguments, and with up to five stored arguments.
using KorTask = KorTaskOf<>;
using KorInstantTask = KorInstantTaskOf<>;

}  // namespace Korvel::Tasks
