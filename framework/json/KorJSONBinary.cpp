/*
 * Converts a tree of items to a compact byte form and back. A written value starts with a tag
 * byte; a container follows it with a 32-bit child count and then its children, and an object puts
 * each member's name before its value. Scalars are text in memory, so the writer uses a typed form
 * only when that form prints back to the same text. Both directions keep their own stack of open
 * containers, so deep nesting costs heap memory instead of call stack. The reader gets its bytes
 * through `Take`, which checks the bounds and moves the position.
 */
#include "framework/json/KorJSONBinary.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONException.h"
#include "framework/json/KorJSONObject.h"
#include "framework/utils/KorNumberText.h"

namespace Korvel::Json {

using Utils::KorNumberText;

namespace {

// The helpers below either keep the byte order or reverse it completely, which is correct for
// these two orders and no other.
static_assert(std::endian::native == std::endian::little ||
              std::endian::native == std::endian::big);

template <class T>
T FromLittleEndian(const std::uint8_t* aBytes) {
    // Going through a byte buffer works at any alignment, which matters because values are packed
    // without gaps.
    std::uint8_t buffer[sizeof(T)];
    std::memcpy(buffer, aBytes, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(buffer, buffer + sizeof(T));
    }
    T value;
    std::memcpy(&value, buffer, sizeof(T));
    return value;
}

template <class T>
void AppendLittleEndian(std::vector<std::uint8_t>& aData, T aValue) {
    std::uint8_t buffer[sizeof(T)];
    std::memcpy(buffer, &aValue, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(buffer, buffer + sizeof(T));
    }
    aData.insert(aData.end(), buffer, buffer + sizeof(T));
}

// An open container and the index of its next child. The pointer is borrowed and the child count
// is already written, so the tree must not change while `Write` runs.
struct WriteFrame {
    const KorJSONItem* container;
    std::size_t next;
};

// A container being filled and the number of children still to read. The frame does not own the
// container.
struct ReadFrame {
    KorJSONItem* container;
    std::int32_t remaining;
};

}  // namespace

// Writing -----------------------------------------------------------------------------

void KorJSONBinaryWriter::WriteInt32(std::int32_t aValue) {
    AppendLittleEndian(_data, aValue);
}
void KorJSONBinaryWriter::WriteFloat(float aValue) {
    AppendLittleEndian(_data, aValue);
}
void KorJSONBinaryWriter::WriteDouble(double aValue) {
    AppendLittleEndian(_data, aValue);
}

// Writes the length in bytes, not characters, lowest seven bits first; a set high bit means that
// another byte follows. Length 300 (0x12C) becomes 0xAC, 0x02, and a length below 128 takes one
// byte.
void KorJSONBinaryWriter::WriteString(std::string_view aValue) {
    auto length = static_cast<std::uint32_t>(aValue.size());
    while (length >= 0x80) {
        _data.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    _data.push_back(static_cast<std::uint8_t>(length));
    _data.insert(_data.end(), aValue.begin(), aValue.end());
}

// Each candidate form is parsed and printed again, and wins only if the result equals the input. A
// failed integer or boolean parse falls back to 0 or false, which the comparison then rejects
// unless the text is exactly that value's own. The order matters: a text that both the integer and
// the float form reproduce is written as an integer.
KorJSONBinaryTag KorJSONBinaryWriter::ScalarTag(std::string_view aValue) {
    if (const auto reading = KorNumberText::TryParseInt(aValue);
        KorNumberText::IntText(reading.value_or(0)) == aValue) {
        return KorJSONBinaryTag::IntValue;
    }
    if (KorNumberText::FloatText(KorNumberText::ParseFloat(aValue)) == aValue) {
        return KorJSONBinaryTag::FloatValue;
    }
    if (KorNumberText::DoubleText(KorNumberText::ParseDouble(aValue)) == aValue) {
        return KorJSONBinaryTag::DoubleValue;
    }
    const bool reading = KorNumberText::TryParseBool(aValue).value_or(false);
    if (KorNumberText::BoolText(reading) != aValue) {
        return KorJSONBinaryTag::Value;
    }
    return KorJSONBinaryTag::BoolValue;
}

// Parses the text again with the same functions `ScalarTag` used, so the value written is the one
// whose printed form was compared.
void KorJSONBinaryWriter::WriteScalar(std::string_view aValue) {
    const KorJSONBinaryTag tag = ScalarTag(aValue);
    WriteByte(static_cast<std::uint8_t>(tag));
    switch (tag) {
        case KorJSONBinaryTag::IntValue:
            WriteInt32(KorNumberText::TryParseInt(aValue).value_or(0));
            break;
        case KorJSONBinaryTag::FloatValue:
            WriteFloat(KorNumberText::ParseFloat(aValue));
            break;
        case KorJSONBinaryTag::DoubleValue:
            WriteDouble(KorNumberText::ParseDouble(aValue));
            break;
        case KorJSONBinaryTag::BoolValue:
            WriteByte(aValue == "True" ? 1 : 0);
            break;
        default:
            WriteString(aValue);
    }
}

// Each pass writes at most one item, then picks the next child of the innermost open container. An
// array holding just the scalar 5 becomes 01, 01 00 00 00, 04, 05 00 00 00: array tag, count,
// integer tag, value. A scalar root leaves the stack empty and ends the loop at once.
void KorJSONBinaryWriter::Write(const KorJSONItem& aItem) {
    std::vector<WriteFrame> stack;
    const KorJSONItem* item = &aItem;
    while (true) {
        if (item != nullptr) {
            switch (item->Kind()) {
                case KorJSONKind::Array: {
                    const auto& array = static_cast<const KorJSONArray&>(*item);
                    WriteByte(static_cast<std::uint8_t>(KorJSONBinaryTag::Array));
                    WriteInt32(static_cast<std::int32_t>(array.Elements().size()));
                    stack.push_back({item, 0});
                    break;
                }
                case KorJSONKind::Object: {
                    const auto& object = static_cast<const KorJSONObject&>(*item);
                    WriteByte(static_cast<std::uint8_t>(KorJSONBinaryTag::Object));
                    WriteInt32(static_cast<std::int32_t>(object.Members().size()));
                    stack.push_back({item, 0});
                    break;
                }
                case KorJSONKind::Data:
                    WriteScalar(item->RawValue());
                    break;
                default:
                    break;  // pending and bare items have no binary form
            }
        }
        // Cleared so that a pass which only closes a finished container writes nothing before
        // returning to its parent.
        item = nullptr;
        if (stack.empty()) {
            return;
        }
        // This reference must be fetched anew in each pass, because pushing a frame can move the
        // stack's storage.
        WriteFrame& frame = stack.back();
        if (frame.container->Kind() == KorJSONKind::Array) {
            const auto elements = static_cast<const KorJSONArray*>(frame.container)->Elements();
            if (frame.next == elements.size()) {
                stack.pop_back();
                continue;
            }
            item = elements[frame.next++].get();
        } else {
            const auto members = static_cast<const KorJSONObject*>(frame.container)->Members();
            if (frame.next == members.size()) {
                stack.pop_back();
                continue;
            }
            const auto& member = members[frame.next++];
            // The name goes out before the item's tag, the order in which `Read` expects them.
            WriteString(member.name);
            item = member.item.get();
        }
    }
}

// Reading -----------------------------------------------------------------------------

void KorJSONBinaryReader::FailEarlyEnd() {
    throw KorJSONException("KorJSON Deserialize: Unexpected end of data.");
}

// Compares with the bytes left instead of adding to the position, so a huge count cannot wrap
// around. The position never exceeds the size, which keeps the subtraction from going below zero.
// The result points into the input and is valid only as long as those bytes are.
const std::uint8_t* KorJSONBinaryReader::Take(std::size_t aCount) {
    if (aCount > _data.size() - _position) {
        FailEarlyEnd();
    }
    const std::uint8_t* bytes = _data.data() + _position;
    _position += aCount;
    return bytes;
}

std::uint8_t KorJSONBinaryReader::ReadByte() {
    return *Take(1);
}
std::int32_t KorJSONBinaryReader::ReadInt32() {
    return FromLittleEndian<std::int32_t>(Take(4));
}
float KorJSONBinaryReader::ReadFloat() {
    return FromLittleEndian<float>(Take(4));
}
double KorJSONBinaryReader::ReadDouble() {
    return FromLittleEndian<double>(Take(8));
}

// Undoes the prefix of `WriteString`: for 0xAC, 0x02 it starts with 0x2C = 44 and adds 2 << 7 =
// 256, giving 300.
std::uint32_t KorJSONBinaryReader::ReadLengthFrom(std::uint8_t aFirst) {
    std::uint32_t length = aFirst & 0x7Fu;
    for (int shift = 7;; shift += 7) {
        // Shifts 7, 14, 21 and 28 are allowed, so a length has at most five bytes including the
        // first.
        if (shift == 35) {
            throw KorJSONException("KorJSON Deserialize: Invalid string length.");
        }
        const std::uint8_t byte = ReadByte();
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    // Keeps lengths within the range of a signed 32-bit integer.
    if (length > 0x7FFFFFFFu) {
        throw KorJSONException("KorJSON Deserialize: Invalid string length.");
    }
    return length;
}

std::string_view KorJSONBinaryReader::ReadStringView() {
    const std::uint8_t first = ReadByte();
    // Keys and short texts fit a one-byte length.
    const std::uint32_t length = first < 0x80 ? first : ReadLengthFrom(first);
    const std::uint8_t* bytes = Take(length);
    return {reinterpret_cast<const char*>(bytes), length};
}

void KorJSONBinaryReader::ReadString(std::string& aOut) {
    aOut.assign(ReadStringView());
}

// The count comes from the input, so it must not decide the allocation alone: a count of 1000000
// with 10 bytes left reserves 5 places. The two bytes are the tag and at least one byte after it.
std::size_t KorJSONBinaryReader::ReservableCount(std::int32_t aCount) const {
    // No more than the bytes left could hold: every element takes at least 2 bytes.
    return std::min<std::size_t>(static_cast<std::size_t>(aCount), (_data.size() - _position) / 2);
}

KorJSONItemPtr KorJSONBinaryReader::ReadItem(std::int32_t& aCount) {
    // `Read` passes the same variable for every item. Without this reset, a scalar read after a
    // container would seem to have children.
    aCount = 0;
    const std::uint8_t tag = ReadByte();
    switch (static_cast<KorJSONBinaryTag>(tag)) {
        case KorJSONBinaryTag::Array: {
            aCount = ReadInt32();
            auto array = MakeItem<KorJSONArray>();
            if (aCount > 0) {
                array->Reserve(ReservableCount(aCount));
            }
            return array;
        }
        case KorJSONBinaryTag::Object: {
            aCount = ReadInt32();
            auto object = MakeItem<KorJSONObject>();
            if (aCount > 0) {
                object->Reserve(ReservableCount(aCount));
            }
            return object;
        }
        case KorJSONBinaryTag::Value:
            return MakeItem<KorJSONData>(ReadStringView());
        case KorJSONBinaryTag::IntValue:
            return MakeItem<KorJSONData>(ReadInt32());
        case KorJSONBinaryTag::DoubleValue:
            return MakeItem<KorJSONData>(ReadDouble());
        case KorJSONBinaryTag::BoolValue:
            return MakeItem<KorJSONData>(ReadByte() != 0);
        case KorJSONBinaryTag::FloatValue:
            return MakeItem<KorJSONData>(ReadFloat());
    }
    throw KorJSONException("KorJSON Deserialize: Unknown tag " + std::to_string(tag));
}

// Reads one item from the current position and leaves the position right behind it, so further
// items can follow in the same data. Containers arrive empty from `ReadItem` and are filled here.
// A count larger than the data can satisfy ends in the exception from `Take`.
KorJSONItemPtr KorJSONBinaryReader::Read() {
    std::int32_t count = 0;
    KorJSONItemPtr root = ReadItem(count);
    if (count <= 0) {
        return root;  // a scalar, or an empty (or negatively counted) container
    }
    std::vector<ReadFrame> stack{{root.get(), count}};
    std::string_view key;
    while (!stack.empty()) {
        ReadFrame& frame = stack.back();
        if (frame.remaining == 0) {
            stack.pop_back();
            continue;
        }
        // Counted down before the child is read, so that when the child's own frame is finished
        // this one continues with the next sibling.
        --frame.remaining;
        KorJSONItem* container = frame.container;
        const bool isObject = container->Kind() == KorJSONKind::Object;
        if (isObject) {
            // The key views the input bytes, so it stays valid while `ReadItem` moves on.
            key = ReadStringView();
        }
        KorJSONItemPtr item = ReadItem(count);
        // Taken before the move below hands the item over to its container.
        KorJSONItem* raw = item.get();
        if (isObject) {
            static_cast<KorJSONObject*>(container)->Put(key, std::move(item));
        } else {
            static_cast<KorJSONArray*>(container)->Append(std::move(item));
        }
        if (count > 0) {
            stack.push_back({raw, count});  // `frame` is not used past this point
        }
    }
    return root;
}

}  // namespace Korvel::Json
