/*
 * Pairs a rope point with a rigid body through two pointers that start null, so that code holding
 * the node can read both from one place.
 */
#pragma once

#include "core/engine/KorNode.h"
#include "core/engine/KorSlotTable.h"

class RopePoint;
namespace Platform {
class Rigidbody;
}

/// A rope point of the level with its body.
class RopePointNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::RopePoint* RopePoint() const { return _ropePoint; }
    [[nodiscard]] Platform::Rigidbody* Rigidbody() const { return _rigidbody; }

    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::RopePoint* _ropePoint = nullptr;
    Platform::Rigidbody* _rigidbody = nullptr;
};
