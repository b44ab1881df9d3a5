#pragma once

/// What the ball's skill holder drives: pressing the pointer chooses one skill, holding
/// it starts the skill (every held frame), releasing it stops it.
class ISkill {
public:
    virtual ~ISkill() = default;

    /// Lower wins the choice.
    [[nodiscard]] virtual int Priority() const = 0;
    virtual void Priority(int aPriority) = 0;
    /// Set by a skill that has run its course and must not start again within the same
    /// press; cleared on every press and release.
    [[nodiscard]] virtual bool IsNeedRefresh() const = 0;
    virtual void IsNeedRefresh(bool aValue) = 0;
    /// Set by a skill that asks to be replaced while the pointer is held.
    [[nodiscard]] virtual bool IsLookingForOtherSkill() const = 0;
    virtual void IsLookingForOtherSkill(bool aValue) = 0;

    /// One frame of an active skill.
    virtual void SkillUpdate() = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// The skill can be used where the ball is now.
    [[nodiscard]] virtual bool IsCanUse() const = 0;
    /// Called on every frame the pointer is held; a skill ignores the calls it does not need.
    virtual void StartSkill() = 0;
    virtual void StopSkill() = 0;
    /// As `StopSkill`, retracting in 0.1 s.
    virtual void FastStopSkill() = 0;
};

/// The three properties every skill keeps, as plain fields.
class SkillState : public ISkill {
public:
    [[nodiscard]] int Priority() const override { return _priority; }
    void Priority(int aPriority) override { _priority = aPriority; }
    [[nodiscard]] bool IsNeedRefresh() const override { return _isNeedRefresh; }
    void IsNeedRefresh(bool aValue) override { _isNeedRefresh = aValue; }
    [[nodiscard]] bool IsLookingForOtherSkill() const override { return _isLookingForOtherSkill; }
    void IsLookingForOtherSkill(bool aValue) override { _isLookingForOtherSkill = aValue; }

private:
    int _priority = 0;
    bool _isNeedRefresh = false;
    bool _isLookingForOtherSkill = false;
};
