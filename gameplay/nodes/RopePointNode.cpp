/*
 * Lists the node's two slots, the rope point first and its body second.
 */
#include "gameplay/nodes/RopePointNode.h"

#include "gameplay/level/RopePoint.h"
#include "platform/physics/Rigidbody.h"

Korvel::Core::KorSlotTable RopePointNode::Slots() {
    return Korvel::Core::KorSlotTable::Of<&RopePointNode::_ropePoint, &RopePointNode::_rigidbody>();
}
