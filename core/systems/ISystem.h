#pragma once

namespace Korvel::Core {

/// Every system added to a scenario is an `ISystem`; which phases it takes part in is
/// declared by the phase interfaces it also implements. Scenarios classify a system once,
/// when it is added.
class ISystem {
public:
    virtual ~ISystem() = default;
    /// Called when the system has been added to a scenario: take node lists here.
    virtual void AddedToEngine() {}
    /// Called when the system has been removed from a scenario: release them here.
    virtual void RemovedFromEngine() {}
};

/// Whenever the engine's `Initialize` runs (after a level's entities are registered).
class IInitializeSystem {
public:
    virtual ~IInitializeSystem() = default;
    virtual void Initialize() = 0;
};

/// On request; the game never requests it.
class IDeinitializeSystem {
public:
    virtual ~IDeinitializeSystem() = default;
    virtual void Deinitialize() = 0;
};

/// Once per frame.
class IExecuteSystem {
public:
    virtual ~IExecuteSystem() = default;
    virtual void Execute() = 0;
};

/// Once per physics step.
class IExecuteFixedSystem {
public:
    virtual ~IExecuteFixedSystem() = default;
    virtual void ExecuteFixed() = 0;
};

/// Once per frame, after all per-frame updates.
class IExecuteLateSystem {
public:
    virtual ~IExecuteLateSystem() = default;
    virtual void ExecuteLate() = 0;
};

/// When a level is unloaded, right after its entities have been unregistered.
class ICleanupSystem {
public:
    virtual ~ICleanupSystem() = default;
    virtual void Cleanup() = 0;
};

/// When the scenario is enabled.
class IEnableSystem {
public:
    virtual ~IEnableSystem() = default;
    virtual void Enable() = 0;
};

/// When the scenario is disabled.
class IDisableSystem {
public:
    virtual ~IDisableSystem() = default;
    virtual void Disable() = 0;
};

/// On request.
class IResetSystem {
public:
    virtual ~IResetSystem() = default;
    virtual void Reset() = 0;
};

}  // namespace Korvel::Core
