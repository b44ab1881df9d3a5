#pragma once

#include "core/systems/KorBaseScenario.h"

/// Every gameplay system, in the order that fixes how they run: equal priorities run
/// from the last added to the first, so per frame the catapult detection and the input
/// system run before the skill change (which sees this frame's catapult) and the rope
/// connection last (the skills see the rope points found in the previous frame), and per
/// physics step the depth lock before the curve detection (which thus reads the spline
/// found in the previous step). The emotion system runs first each frame, then the crystal
/// count, then the enemy attack; after the frame's updates the crystal system counts a newly
/// loaded level's crystals, and at a level's initialisation it runs before the curve
/// detection.
class Gameplay final : public Korvel::Core::KorScenario {
public:
    Gameplay() : KorScenario("Systems") {}

    void AddedToEngine() override;
    void RemovedFromEngine() override;
};
