/*
 * Builds the slot tables of the two ball nodes from pointers to their members, fixed at compile
 * time.
 */
#include "gameplay/nodes/MainBallNode.h"

#include "gameplay/level/BallGrilling.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/physics/Rigidbody.h"

using Korvel::Core::KorSlotTable;

KorSlotTable MainBallNode::Slots() {
    return KorSlotTable::Of<&MainBallNode::_ropeSkill, &MainBallNode::_rigidbody,
                            &MainBallNode::_ballGrilling, &MainBallNode::_skillActivator,
                            &MainBallNode::_clamberSkill, &MainBallNode::_demolishSkill,
                            &MainBallNode::_catapultSkill>();
}

// This table stands alone: it repeats the seven members of MainBallNode in the same order before
// adding the emotions, so a slot added to the base table must be added here too.
KorSlotTable SmileBallNode::Slots() {
    return KorSlotTable::Of<&SmileBallNode::_ropeSkill, &SmileBallNode::_rigidbody,
                            &SmileBallNode::_ballGrilling, &SmileBallNode::_skillActivator,
                            &SmileBallNode::_clamberSkill, &SmileBallNode::_demolishSkill,
                            &SmileBallNode::_catapultSkill, &SmileBallNode::_smileEmotions>();
}
