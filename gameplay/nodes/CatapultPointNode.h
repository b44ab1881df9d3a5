/*
 * Gives typed read access to an object's CatapultPoint through a single pointer that starts null
 * and is named in Slots.
 */
#pragma once

#include "core/engine/KorNode.h"
#include "core/engine/KorSlotTable.h"

class CatapultPoint;

/// The level's catapults.
class CatapultPointNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] ::CatapultPoint* CatapultPoint() const { return _catapultPoint; }
    [[nodiscard]] static Korvel::Core::KorSlotTable Slots();

private:
    ::CatapultPoint* _catapultPoint = nullptr;
};
