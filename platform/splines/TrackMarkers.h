#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Data-less markers that tell kinds of track apart; gameplay finds them by type.

/// On the mesh generator of a climbable (escalator) spline.
class EscalatorCurve : public Cloneable<EscalatorCurve> {};
/// On a spline, or a parent of it, whose track is rounded.
class RoundedSpline : public Cloneable<RoundedSpline> {};
/// On closed-tube pieces (the tube generator puts it on its generated piece).
class Tube : public Cloneable<Tube> {};
/// On half-tube pieces (the half-tube generator puts it on its generated piece).
class HalfTube : public Cloneable<HalfTube> {};

}  // namespace Platform
