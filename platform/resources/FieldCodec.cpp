/*
 * Converts JSON values to C++ fields and back for the codecs too long to sit in the header. A
 * reader checks the JSON type first, then the range or shape, and reports a mismatch through the
 * ReadContext; the code after a Fail call counts on it not returning. Vectors, quaternions and
 * colour arrays share ReadNumbers, which in turn uses ReadNumber for its elements.
 */
#include "platform/resources/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/base/Hex.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace CodecDetail {

float ReadNumber(const Json& aValue, ReadContext& aContext) {
    if (!aValue.is_number()) {
        aContext.Fail("expected a number, found " + DescribeJson(aValue));
    }
    // Read as a double so that the range can be tested before narrowing: 1e39 is a valid double
    // but exceeds the largest float, about 3.4e38.
    const double number = aValue.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        aContext.Fail("the number " + aValue.dump() + " does not fit a float");
    }
    return static_cast<float>(number);
}

void ReadNumbers(const Json& aValue, float* aOut, int aCount, const char* aWhat,
                 ReadContext& aContext) {
    if (!aValue.is_array() || aValue.size() != static_cast<std::size_t>(aCount)) {
        aContext.Fail("expected an array of " + std::to_string(aCount) + " " + aWhat + ", found " +
                      DescribeJson(aValue));
    }
    for (int i = 0; i < aCount; ++i) {
        // While the scope lives, a failure is reported at this element's index, not at the array
        // as a whole.
        auto scope = aContext.At(static_cast<std::size_t>(i));
        aOut[i] = ReadNumber(aValue[static_cast<std::size_t>(i)], aContext);
    }
}

std::string OutOfRange(const Json& aValue, const std::string& aMin, const std::string& aMax,
                       bool aWhole) {
    return std::string(aWhole ? "expected a whole number from " : "expected a number from ") +
           aMin + " to " + aMax + ", found " + DescribeJson(aValue);
}

// Walks up the parents and puts each name in front, so an object without a parent gives just its
// own name.
std::string PathOf(const SceneObject& aObject) {
    std::string path = aObject.Name();
    for (const SceneObject* at = aObject.Parent(); at != nullptr; at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

}  // namespace CodecDetail

void FieldCodec<bool>::Read(const Json& aValue, bool& aOut, ReadContext& aContext) {
    if (!aValue.is_boolean()) {
        aContext.Fail("expected true or false, found " + DescribeJson(aValue));
    }
    aOut = aValue.get<bool>();
}

Json FieldCodec<float>::Write(const float& aValue) {
    // JSON has no infinity or NaN, so these are written as null.
    if (!std::isfinite(aValue)) {
        return nullptr;
    }
    char text[32];
    // Widening 0.1f directly would give 0.10000000149011612. Going through the shortest text,
    // "0.1", gives the double 0.1 instead. The last byte of the buffer is kept back for the
    // terminator that strtod needs.
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, aValue);
    *end = '\0';
    return std::strtod(text, nullptr);
}

void FieldCodec<int>::Read(const Json& aValue, int& aOut, ReadContext& aContext) {
    // Unsigned values are tested first, because one above the int64 range would wrap if read as
    // signed: 18446744073709551615 would become -1 and pass the check below.
    if (aValue.is_number_unsigned()) {
        const auto number = aValue.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            aContext.Fail("the number " + aValue.dump() + " does not fit an int");
        }
        aOut = static_cast<int>(number);
        return;
    }
    // A number stored as floating point, such as 3.0, is refused here even though its value is
    // whole.
    if (!aValue.is_number_integer()) {
        aContext.Fail("expected a whole number, found " + DescribeJson(aValue));
    }
    const auto number = aValue.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        aContext.Fail("the number " + aValue.dump() + " does not fit an int");
    }
    aOut = static_cast<int>(number);
}

void FieldCodec<std::string>::Read(const Json& aValue, std::string& aOut, ReadContext& aContext) {
    if (!aValue.is_string()) {
        aContext.Fail("expected a string, found " + DescribeJson(aValue));
    }
    aOut = aValue.get<std::string>();
}

void FieldCodec<glm::quat>::Read(const Json& aValue, glm::quat& aOut, ReadContext& aContext) {
    float xyzw[4];
    CodecDetail::ReadNumbers(aValue, xyzw, 4, "numbers (x, y, z, w)", aContext);
    // The glm constructor takes w first, while the file puts it last: [0, 0, 0, 2] gives w = 2,
    // and normalising makes it 1.
    const glm::quat value(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    // A length this close to zero gives no usable direction to normalise.
    if (glm::length(value) < 1e-6f) {
        aContext.Fail("a rotation quaternion cannot be all zeros");
    }
    aOut = glm::normalize(value);
}

void ColourCodec::Read(const Json& aValue, glm::vec4& aOut, ReadContext& aContext) {
    if (aValue.is_string()) {
        const std::string& text = aValue.get_ref<const std::string&>();
        // The length test guarantees whole pairs of digits after the '#', so text[i + 1] below
        // stays inside the string.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
        // Starting from ones leaves alpha opaque when the text has no fourth pair.
        glm::vec4 colour(1.0f);
        bool digitsOk = shapeOk;
        for (std::size_t i = 1; digitsOk && i < text.size(); i += 2) {
            const int high = Platform::HexDigitValue(text[i]);
            const int low = Platform::HexDigitValue(text[i + 1]);
            digitsOk = high >= 0 && low >= 0;
            // Positions 1, 3, 5 and 7 map to channels 0 to 3. In "#FF8000" the pair "80" is 8 * 16
            // + 0 = 128, so green is 128 / 255, about 0.502. A bad digit also stores a value here,
            // but the check after the loop rejects the colour before aOut is touched.
            colour[static_cast<int>(i / 2)] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        if (!digitsOk) {
            aContext.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " +
                          DescribeJson(aValue));
        }
        aOut = colour;
        return;
    }
    if (aValue.is_array() && aValue.size() == 3) {
        float rgb[3];
        CodecDetail::ReadNumbers(aValue, rgb, 3, "numbers", aContext);
        aOut = glm::vec4(rgb[0], rgb[1], rgb[2], 1.0f);
        return;
    }
    if (!aValue.is_array() || aValue.size() != 4) {
        aContext.Fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\", found " +
                      DescribeJson(aValue));
    }
    // This form fills aOut in place, so a bad third number is found after the first two channels
    // have been overwritten.
    CodecDetail::ReadNumbers(aValue, &aOut[0], 4, "numbers", aContext);
}

}  // namespace Platform
