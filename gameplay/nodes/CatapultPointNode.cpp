/*
 * Lists the node's one slot, the member that holds its catapult.
 */
#include "gameplay/nodes/CatapultPointNode.h"

#include "gameplay/level/CatapultPoint.h"

Korvel::Core::KorSlotTable CatapultPointNode::Slots() {
    return Korvel::Core::KorSlotTable::Of<&CatapultPointNode::_catapultPoint>();
}
