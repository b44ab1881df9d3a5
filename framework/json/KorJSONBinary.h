#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json {

/// Tags of the binary form.
enum class KorJSONBinaryTag : std::uint8_t {
    Array = 1,
    Object = 2,
    Value = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
};

/// Appends the binary form (little-endian; strings as a 7-bit length prefix and UTF-8).
class KorJSONBinaryWriter {
public:
    explicit KorJSONBinaryWriter(std::vector<std::uint8_t>& aData) : _data(aData) {}

    /// The item and everything below it, walked without recursion.
    void Write(const KorJSONItem& aItem);

    void WriteByte(std::uint8_t aValue) { _data.push_back(aValue); }
    void WriteInt32(std::int32_t aValue);
    void WriteFloat(float aValue);
    void WriteDouble(double aValue);
    void WriteString(std::string_view aValue);

    /// The tag a scalar is written with (the narrowest form that gives its text back).
    [[nodiscard]] static KorJSONBinaryTag ScalarTag(std::string_view aValue);

private:
    void WriteScalar(std::string_view aValue);

    std::vector<std::uint8_t>& _data;
};

/// Reads items of the binary form from a byte span; every read is bounds-checked and a
/// short or malformed input fails with a `KorJSONException`.
class KorJSONBinaryReader {
public:
    explicit KorJSONBinaryReader(std::span<const std::uint8_t> aData) : _data(aData) {}

    /// One item and everything below it.
    [[nodiscard]] KorJSONItemPtr Read();

    [[nodiscard]] std::size_t Position() const { return _position; }
    [[nodiscard]] bool AtEnd() const { return _position == _data.size(); }

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    float ReadFloat();
    double ReadDouble();
    void ReadString(std::string& aOut);

private:
    [[noreturn]] static void FailEarlyEnd();
    const std::uint8_t* Take(std::size_t aCount);
    // The two steps of every value, inlined into the read loop (defined in the source file,
    // used only there).
    /// A length-prefixed string, viewed in place.
    [[gnu::always_inline]] inline std::string_view ReadStringView();
    /// A string length whose first byte, `aFirst`, says that more follow.
    std::uint32_t ReadLengthFrom(std::uint8_t aFirst);
    [[nodiscard]] std::size_t ReservableCount(std::int32_t aCount) const;
    /// A single item; a container comes back empty with its count in `aCount`.
    [[gnu::always_inline]] inline KorJSONItemPtr ReadItem(std::int32_t& aCount);

    std::span<const std::uint8_t> _data;
    std::size_t _position = 0;
};

}  // namespace Korvel::Json
