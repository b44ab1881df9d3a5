#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

/// Shared liveness flag of one scene thing; outlives the thing so weak handles can ask.
struct Lifetime {
    bool alive = true;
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
    [[nodiscard]] const std::shared_ptr<Lifetime>& Life() const { return _life; }

protected:
    /// Marks the thing dead before its memory goes away (destruction requested and run).
    void MarkDead() { _life->alive = false; }

private:
    std::uint64_t _instanceId;
    std::shared_ptr<Lifetime> _life;
};

}  // namespace Platform
