#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace Platform {

/// Shared liveness flag of one scene thing; outlives the thing so weak handles can ask.
struct Lifetime {
    bool alive = true;
    std::atomic<std::uint32_t> holders{1};  // the thing and every `LifeHandle` to it
};

/// A counted hold on a `Lifetime` (one pointer, so the components that embed one stay
/// small); the last handle let go frees it.
class LifeHandle {
public:
    LifeHandle() = default;
    /// A new lifetime, alive, held by this handle alone.
    [[nodiscard]] static LifeHandle Make() { return LifeHandle(new Lifetime()); }

    LifeHandle(const LifeHandle& aOther) noexcept : _life(aOther._life) { Hold(); }
    LifeHandle(LifeHandle&& aOther) noexcept : _life(std::exchange(aOther._life, nullptr)) {}
    LifeHandle& operator=(LifeHandle aOther) noexcept {
        std::swap(_life, aOther._life);
        return *this;
    }
    ~LifeHandle() {
        if (_life != nullptr && _life->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete _life;
        }
    }

    Lifetime* operator->() const { return _life; }
    explicit operator bool() const { return _life != nullptr; }

private:
    explicit LifeHandle(Lifetime* aLife) : _life(aLife) {}
    void Hold() {
        if (_life != nullptr) {
            _life->holders.fetch_add(1, std::memory_order_relaxed);
        }
    }

    Lifetime* _life = nullptr;
};

/// Base of everything a `Ref` can point at (scene objects and components): gives each
/// instance an id and a lifetime token that reads "dead" once the instance is destroyed.
class Trackable {
public:
    Trackable();
    /// A copy is a new identity: fresh id and lifetime, nothing shared with the original.
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    [[nodiscard]] std::uint64_t InstanceId() const { return _instanceId; }
    [[nodiscard]] bool IsAlive() const { return _life->alive; }
    [[nodiscard]] const LifeHandle& Life() const { return _life; }

protected:
    /// Marks the thing dead before its memory goes away (destruction requested and run).
    void MarkDead() { _life->alive = false; }

private:
    std::uint64_t _instanceId;
    LifeHandle _life;
};

}  // namespace Platform
