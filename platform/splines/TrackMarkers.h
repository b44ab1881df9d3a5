#pragma once

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

// Data-less markers that tell kinds of track apart; gameplay finds them by type.

/// On the mesh generator of a climbable (escalator) spline.
class EscalatorCurve : public Component {
public:
    static void Describe(TypeBuilder<EscalatorCurve>& aType);
};
/// On a spline, or a parent of it, whose track is rounded.
class RoundedSpline : public Component {
public:
    static void Describe(TypeBuilder<RoundedSpline>& aType);
};
/// On closed-tube pieces (the tube generator puts it on its generated piece).
class Tube : public Component {
public:
    static void Describe(TypeBuilder<Tube>& aType);
};
/// On half-tube pieces (the half-tube generator puts it on its generated piece).
class HalfTube : public Component {
public:
    static void Describe(TypeBuilder<HalfTube>& aType);
};

}  // namespace Platform
