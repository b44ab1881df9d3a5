/*
 * Builds the slot table of each level node from pointers to its private members, passed as
 * template arguments and so fixed at compile time. A component member added to a node in the
 * header needs an entry here as well to be part of its table.
 */
#include "gameplay/nodes/LevelNodes.h"

#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/PlayerInput.h"
#include "gameplay/level/SpeedFixTrigger.h"

using Korvel::Core::KorSlotTable;

KorSlotTable InputNode::Slots() {
    return KorSlotTable::Of<&InputNode::_input>();
}
KorSlotTable CurveNode::Slots() {
    return KorSlotTable::Of<&CurveNode::_curveSpeedFixer>();
}
KorSlotTable JumpCapsuleNode::Slots() {
    return KorSlotTable::Of<&JumpCapsuleNode::_jumpCapsule>();
}
// Two slots, in the order the header declares them: the crystal, then the obstacle.
KorSlotTable CrystalNode::Slots() {
    return KorSlotTable::Of<&CrystalNode::_crystal, &CrystalNode::_obstacle>();
}
KorSlotTable EnemyNode::Slots() {
    return KorSlotTable::Of<&EnemyNode::_enemy>();
}
KorSlotTable ThreatNode::Slots() {
    return KorSlotTable::Of<&ThreatNode::_threat>();
}
KorSlotTable AngryObjectNode::Slots() {
    return KorSlotTable::Of<&AngryObjectNode::_angryObject>();
}
