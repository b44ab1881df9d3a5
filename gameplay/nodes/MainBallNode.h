/*
 * Gives typed read access to the components of the ball through one pointer for each, null by
 * default. SmileBallNode derives from MainBallNode, so it inherits the seven pointers with their
 * accessors and adds one of its own, while each class supplies its own slot table.
 */
#pragma once

#include "core/engine/KorNode.h"
#include "core/engine/KorSlotTable.h"

class BallGrilling;
class CatapultSkill;
class ClamberSkill;
class DemolishSkill;
class RopeSkill;
class SkillActivator;
class SmileEmotions;
namespace Platform {
class Rigidbody;
}

/// The player's ball as the gameplay systems see it.
class MainBallNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::RopeSkill* RopeSkill() const { return _ropeSkill; }
    [[nodiscard]] Platform::Rigidbody* Rigidbody() const { return _rigidbody; }
    [[nodiscard]] ::BallGrilling* BallGrilling() const { return _ballGrilling; }
    [[nodiscard]] ::SkillActivator* SkillActivator() const { return _skillActivator; }
    [[nodiscard]] ::ClamberSkill* ClamberSkill() const { return _clamberSkill; }
    [[nodiscard]] ::DemolishSkill* DemolishSkill() const { return _demolishSkill; }
    [[nodiscard]] ::CatapultSkill* CatapultSkill() const { return _catapultSkill; }

    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

protected:
    ::RopeSkill* _ropeSkill = nullptr;
    Platform::Rigidbody* _rigidbody = nullptr;
    ::BallGrilling* _ballGrilling = nullptr;
    ::SkillActivator* _skillActivator = nullptr;
    ::ClamberSkill* _clamberSkill = nullptr;
    ::DemolishSkill* _demolishSkill = nullptr;
    ::CatapultSkill* _catapultSkill = nullptr;
};

/// The ball with its face: the same slots, then the emotions. Only the emotion system
/// takes it.
class SmileBallNode : public MainBallNode {
public:
    [[nodiscard]] ::SmileEmotions* SmileEmotions() const { return _smileEmotions; }

    // Hides the base's Slots rather than overriding it: a static function is chosen by the class
    // named in the call, so MainBallNode::Slots() still gives seven slots and
    // SmileBallNode::Slots() eight.
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::SmileEmotions* _smileEmotions = nullptr;
};
