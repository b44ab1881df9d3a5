#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/json/KorJSONItemPool.h"

namespace Korvel::Json {

/// The text of a key or a scalar in 16 bytes: up to 15 bytes are kept in place (most keys
/// and values of a document), longer text in one block from the item pool. Documents hold
/// hundreds of thousands of these, so size and copy cost matter more than features.
class KorJSONString {
public:
    KorJSONString() noexcept { SetEmpty(); }
    explicit KorJSONString(std::string_view aText) { Init(aText); }
    /// The decimal text of `aValue`.
    explicit KorJSONString(std::int32_t aValue) noexcept { InitInt32(aValue); }
    KorJSONString(const KorJSONString&) = delete;
    KorJSONString& operator=(const KorJSONString&) = delete;
    KorJSONString(KorJSONString&& aOther) noexcept {
        std::memcpy(_bytes, aOther._bytes, sizeof _bytes);
        aOther.SetEmpty();
    }
    KorJSONString& operator=(KorJSONString&& aOther) noexcept {
        if (this != &aOther) {
            Free();
            std::memcpy(_bytes, aOther._bytes, sizeof _bytes);
            aOther.SetEmpty();
        }
        return *this;
    }
    ~KorJSONString() { Free(); }

    /// Replaces the text; `aText` may view this string itself.
    void assign(std::string_view aText) {
        // Built in place (a temporary moved in would stall on the partial writes); the old
        // block goes only after the copy, as the text may lie in it.
        if (IsHeap()) {
            char* old = HeapData();
            const std::size_t oldSize = HeapSize();
            Init(aText);
            Detail::FreeItem(old, oldSize);
        } else {
            Init(aText);
        }
    }

    /// Replaces the text with `aOther`'s; text in place is copied as it lies.
    void assign(const KorJSONString& aOther) {
        if (aOther.IsHeap()) {
            assign(aOther.view());
            return;
        }
        Free();
        std::memcpy(_bytes, aOther._bytes, sizeof _bytes);
    }

    /// The decimal text of `aValue`, written straight into place (no copy from a buffer
    /// just written byte by byte, which would stall the read).
    void AssignInt32(std::int32_t aValue) noexcept {
        Free();
        InitInt32(aValue);
    }

    [[nodiscard]] const char* data() const noexcept {
        return IsHeap() ? HeapData() : reinterpret_cast<const char*>(_bytes);
    }
    [[nodiscard]] std::size_t size() const noexcept {
        return IsHeap() ? HeapSize() : INLINE_CAPACITY - _bytes[INLINE_CAPACITY];
    }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    friend bool operator==(const KorJSONString& aLeft, std::string_view aRight) noexcept {
        return aLeft.view() == aRight;
    }
    friend bool operator==(const KorJSONString& aLeft, const KorJSONString& aRight) noexcept {
        // Text in place is zero-padded, and a block's mark never matches a length byte.
        if (!aLeft.IsHeap() || !aRight.IsHeap()) {
            return std::memcmp(aLeft._bytes, aRight._bytes, sizeof _bytes) == 0;
        }
        return aLeft.view() == aRight.view();
    }

    /// The longest text kept in place.
    static constexpr std::size_t INLINE_CAPACITY = 15;

private:
    // Last byte: 15 − length for text in place (zero-padded, so that equal texts are equal
    // bytes), HEAP_MARK for a block.
    static constexpr std::uint8_t HEAP_MARK = 0xFF;

    [[nodiscard]] bool IsHeap() const noexcept { return _bytes[INLINE_CAPACITY] == HEAP_MARK; }
    [[nodiscard]] char* HeapData() const noexcept {
        char* block;
        std::memcpy(&block, _bytes, sizeof block);
        return block;
    }
    [[nodiscard]] std::size_t HeapSize() const noexcept {
        std::uint32_t length;
        std::memcpy(&length, _bytes + 8, sizeof length);
        return length;
    }
    void SetEmpty() noexcept {
        std::memset(_bytes, 0, sizeof _bytes);
        _bytes[INLINE_CAPACITY] = INLINE_CAPACITY;
    }
    void Free() noexcept {
        if (IsHeap()) {
            Detail::FreeItem(HeapData(), HeapSize());
        }
    }

    void Init(std::string_view aText) {
        const char* from = aText.data();
        const std::size_t length = aText.size();
        if (length > INLINE_CAPACITY) {
            if (length > UINT32_MAX) {
                throw std::length_error("KorJSONString: text too long");
            }
            auto* block = static_cast<char*>(Detail::AllocateItem(length));
            std::memcpy(block, from, length);
            const auto stored = static_cast<std::uint32_t>(length);
            std::memcpy(_bytes, &block, sizeof block);
            std::memcpy(_bytes + 8, &stored, sizeof stored);
            _bytes[INLINE_CAPACITY] = HEAP_MARK;
            return;
        }
        // The two words are put together in registers from fixed-size overlapping reads
        // (no library call for the usual short text), all made before the first write, as
        // the text may lie in this string.
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        if (length >= 8) {
            low = Load<std::uint64_t>(from);
            if (length > 8) {
                // The last eight bytes, without those already in `low`.
                high = ShiftTowardsStart(Load<std::uint64_t>(from + length - 8), 16 - length);
            }
        } else if (length >= 4) {
            low = Place(Load<std::uint32_t>(from), 4, 0) |
                  Place(Load<std::uint32_t>(from + length - 4), 4, length - 4);
        } else if (length > 0) {
            low = Place(static_cast<std::uint8_t>(from[0]), 1, 0) |
                  Place(static_cast<std::uint8_t>(from[length / 2]), 1, length / 2) |
                  Place(static_cast<std::uint8_t>(from[length - 1]), 1, length - 1);
        }
        high |= Place(INLINE_CAPACITY - length, 1, 7);
        std::memcpy(_bytes, &low, 8);
        std::memcpy(_bytes + 8, &high, 8);
    }

    void InitInt32(std::int32_t aValue) noexcept {
        std::memset(_bytes, 0, sizeof _bytes);
        char* text = reinterpret_cast<char*>(_bytes);
        const auto written = std::to_chars(text, text + INLINE_CAPACITY, aValue);  // ≤ 11
        _bytes[INLINE_CAPACITY] = static_cast<std::uint8_t>(INLINE_CAPACITY - (written.ptr - text));
    }

    template <class T>
    static T Load(const char* aFrom) noexcept {
        T word;
        std::memcpy(&word, aFrom, sizeof word);
        return word;
    }
    /// The word whose bytes `aOffset` to `aOffset + aSize` in memory are those of `aValue`
    /// (an `aSize`-byte value), the others zero.
    static std::uint64_t Place(std::uint64_t aValue, std::size_t aSize, std::size_t aOffset) {
        if constexpr (std::endian::native == std::endian::little) {
            return aValue << (8 * aOffset);
        } else {
            return aValue << (8 * (8 - aSize - aOffset));
        }
    }
    /// The word whose bytes in memory are `aWord`'s moved `aBytes` places towards the
    /// start, the first ones dropped and zeros coming in at the end.
    static std::uint64_t ShiftTowardsStart(std::uint64_t aWord, std::size_t aBytes) {
        if constexpr (std::endian::native == std::endian::little) {
            return aWord >> (8 * aBytes);
        } else {
            return aWord << (8 * aBytes);
        }
    }

    alignas(8) std::uint8_t _bytes[16];
};

}  // namespace Korvel::Json
