/*
 * Converts a curve to and from its JSON key list. Read checks the keys in one pass and fills in
 * left-out slopes in a second, as a smooth slope needs the neighbours on both sides. Write puts
 * out all four numbers, so smoothing changes nothing when its output is read back.
 */
#include "platform/tween/CurveCodec.h"

namespace Platform {

void FieldCodec<AnimationCurve>::Read(const Json& aValue, AnimationCurve& aOut,
                                      ReadContext& aContext) {
    if (!aValue.is_array()) {
        aContext.Fail("expected a curve (a list of [time, value] or "
                      "[time, value, inTangent, outTangent] keys), found " +
                      DescribeJson(aValue));
    }
    std::vector<AnimationCurve::Key> keys(aValue.size());
    // Kept per key because one curve may mix both forms, and a written slope of 0 looks the same
    // as a left-out one.
    std::vector<bool> slopesGiven(aValue.size(), false);
    for (std::size_t i = 0; i < aValue.size(); ++i) {
        auto scope = aContext.At(i);
        const Json& key = aValue[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            aContext.Fail("expected a key [time, value] or [time, value, inTangent, "
                          "outTangent], found " +
                          DescribeJson(key));
        }
        float numbers[4] = {};
        CodecDetail::ReadNumbers(key, numbers, static_cast<int>(key.size()), "numbers", aContext);
        keys[i] = {numbers[0], numbers[1], numbers[2], numbers[3]};
        slopesGiven[i] = key.size() == 4;
        // Equal times pass, which lets a curve jump in value at one moment.
        if (i > 0 && keys[i].time < keys[i - 1].time) {
            aContext.Fail("the key's time " + key[0].dump() +
                          " is earlier than the key before it: keys go in time order");
        }
    }
    // Matched to keys by index below. That holds because the stable sort inside leaves keys that
    // are already in order, ties included, where they are.
    const std::vector<AnimationCurve::Key> smooth = AnimationCurve::SmoothTangents(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!slopesGiven[i]) {
            keys[i].inTangent = smooth[i].inTangent;
            keys[i].outTangent = smooth[i].outTangent;
        }
    }
    aOut = AnimationCurve(std::move(keys));
}

Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& aValue) {
    Json result = Json::array();
    for (const AnimationCurve::Key& key : aValue.Keys()) {
        result.push_back(Json::array({FieldCodec<float>::Write(key.time),
                                      FieldCodec<float>::Write(key.value),
                                      FieldCodec<float>::Write(key.inTangent),
                                      FieldCodec<float>::Write(key.outTangent)}));
    }
    return result;
}

}  // namespace Platform
