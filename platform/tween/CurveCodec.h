#pragma once

// How an `AnimationCurve` field is written in content files: a list of keys, each
// `[time, value]` (slopes made smooth: an inner key takes the slope between its
// neighbours, the end keys stay flat) or `[time, value, inTangent, outTangent]`:
//
//     "curve": [[0, 0], [0.6, 1.1], [1, 1]]
//     "curve": [[0, 0, 0, 2], [1, 1, 0, 0]]

#include "platform/resources/FieldCodec.h"
#include "platform/tween/AnimationCurve.h"

namespace Platform {

template <>
struct FieldCodec<AnimationCurve> {
    static constexpr FieldKind KIND = FieldKind::List;
    static std::string TypeName() { return "curve"; }
    static void Read(const Json& aValue, AnimationCurve& aOut, ReadContext& aContext);
    /// Every key with its slopes: `[time, value, inTangent, outTangent]`.
    static Json Write(const AnimationCurve& aValue);
};

}  // namespace Platform
