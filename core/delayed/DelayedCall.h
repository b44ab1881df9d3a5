#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel::Core {

/// One pending call: its callback runs once, on the first frame at whose end its delay
/// has run out. Made by `KorDelayed::Call`; keep the handle to `Kill` it. A handle stays
/// valid after the call has fired or been cancelled.
class DelayedCall : public std::enable_shared_from_this<DelayedCall> {
public:
    DelayedCall() = default;
    virtual ~DelayedCall() = default;
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    /// Counts the delay down by aDeltaTime; once it is at or below zero, runs the
    /// callback, clears it and returns true.
    virtual bool Update(float aDeltaTime);

    void SetProcess(std::function<void()> aProcess) { _process = std::move(aProcess); }
    /// Counts down with the unscaled frame time (deaf to slow motion and pause) when set.
    DelayedCall& SetUpdate(bool aIsUnscaledTime) {
        isUnscaledTime = aIsUnscaledTime;
        return *this;
    }
    /// Cancels the call if it is still waiting; does nothing after it fired or was killed.
    void Kill();

    /// Seconds left.
    float delay = 0.0f;
    bool isUnscaledTime = false;

protected:
    /// The countdown every kind shares: true when the delay has run out.
    bool CountDown(float aDeltaTime) {
        delay -= aDeltaTime;
        return delay <= 0.0f;
    }
    /// Runs a one-shot callback: cleared before the call, so it can run only once.
    template <class Process, class... Args>
    static void Fire(Process& aProcess, const Args&... aArgs) {
        Process process = std::move(aProcess);
        aProcess = nullptr;
        if (process) {
            process(aArgs...);
        }
    }

private:
    std::function<void()> _process;
};

/// The kinds with stored arguments: `DelayedCallOf<T1>` ... `DelayedCallOf<T1, T2, T3, T4>`,
/// each deriving from the kind with one argument fewer and adding its own callback.
template <class... Args>
class DelayedCallOf;

template <class T1>
class DelayedCallOf<T1> : public DelayedCall {
    static_assert(!std::is_reference_v<T1>, "arguments are stored by value");

public:
    bool Update(float aDeltaTime) override {
        if (!CountDown(aDeltaTime)) {
            return false;
        }
        Fire(_process, _arg1);
        return true;
    }
    void SetProcess(std::function<void(T1)> aProcess) { _process = std::move(aProcess); }
    void SetArgumens(T1 aArg1) { _arg1 = std::move(aArg1); }

protected:
    T1 _arg1{};

private:
    std::function<void(T1)> _process;
};

template <class T1, class T2>
class DelayedCallOf<T1, T2> : public DelayedCallOf<T1> {
    static_assert(!std::is_reference_v<T2>, "arguments are stored by value");

public:
    bool Update(float aDeltaTime) override {
        if (!this->CountDown(aDeltaTime)) {
            return false;
        }
        this->Fire(_process, this->_arg1, _arg2);
        return true;
    }
    void SetProcess(std::function<void(T1, T2)> aProcess) { _process = std::move(aProcess); }
    void SetArgumens(T1 aArg1, T2 aArg2) {
        DelayedCallOf<T1>::SetArgumens(std::move(aArg1));
        _arg2 = std::move(aArg2);
    }

protected:
    T2 _arg2{};

private:
    std::function<void(T1, T2)> _process;
};

template <class T1, class T2, class T3>
class DelayedCallOf<T1, T2, T3> : public DelayedCallOf<T1, T2> {
    static_assert(!std::is_reference_v<T3>, "arguments are stored by value");

public:
    bool Update(float aDeltaTime) override {
        if (!this->CountDown(aDeltaTime)) {
            return false;
        }
        this->Fire(_process, this->_arg1, this->_arg2, _arg3);
        return true;
    }
    void SetProcess(std::function<void(T1, T2, T3)> aProcess) { _process = std::move(aProcess); }
    void SetArgumens(T1 aArg1, T2 aArg2, T3 aArg3) {
        DelayedCallOf<T1, T2>::SetArgumens(std::move(aArg1), std::move(aArg2));
        _arg3 = std::move(aArg3);
    }

protected:
    T3 _arg3{};

private:
    std::function<void(T1, T2, T3)> _process;
};

template <class T1, class T2, class T3, class T4>
class DelayedCallOf<T1, T2, T3, T4> : public DelayedCallOf<T1, T2, T3> {
    static_assert(!std::is_reference_v<T4>, "arguments are stored by value");

public:
    bool Update(float aDeltaTime) override {
        if (!this->CountDown(aDeltaTime)) {
            return false;
        }
        this->Fire(_process, this->_arg1, this->_arg2, this->_arg3, _arg4);
        return true;
    }
    void SetProcess(std::function<void(T1, T2, T3, T4)> aProcess) {
        _process = std::move(aProcess);
    }
    void SetArgumens(T1 aArg1, T2 aArg2, T3 aArg3, T4 aArg4) {
        DelayedCallOf<T1, T2, T3>::SetArgumens(std::move(aArg1), std::move(aArg2),
                                               std::move(aArg3));
        _arg4 = std::move(aArg4);
    }

protected:
    T4 _arg4{};

private:
    std::function<void(T1, T2, T3, T4)> _process;
};

}  // namespace Korvel::Core
