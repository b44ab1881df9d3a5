#pragma once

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

    /// The decimal text of `aValue`, written straight into place (no copy from a buffer
    /// just written byte by byte, which would stall the read).
    void AssignInt32(std::int32_t aValue) noexcept {
        Free();
        char* text = reinterpret_cast<char*>(_bytes);
        const auto written = std::to_chars(text, text + INLINE_CAPACITY, aValue);  // ≤ 11
        _bytes[INLINE_CAPACITY] = static_cast<std::uint8_t>(INLINE_CAPACITY - (written.ptr - text));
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
        return aLeft.view() == aRight.view();
    }

private:
    static constexpr std::size_t INLINE_CAPACITY = 15;
    // Last byte: 15 − length for text in place, HEAP_MARK for a block.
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
        _bytes[0] = 0;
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
        // Fixed-size overlapping copies: no library call for the usual short text.
        if (length >= 8) {
            std::uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + length - 8, 8);
            std::memcpy(_bytes, &head, 8);
            std::memcpy(_bytes + length - 8, &tail, 8);
        } else if (length >= 4) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + length - 4, 4);
            std::memcpy(_bytes, &head, 4);
            std::memcpy(_bytes + length - 4, &tail, 4);
        } else if (length > 0) {
            const auto first = static_cast<std::uint8_t>(from[0]);
            const auto middle = static_cast<std::uint8_t>(from[length / 2]);
            const auto last = static_cast<std::uint8_t>(from[length - 1]);
            _bytes[0] = first;
            _bytes[length / 2] = middle;
            _bytes[length - 1] = last;
        }
        _bytes[INLINE_CAPACITY] = static_cast<std::uint8_t>(INLINE_CAPACITY - length);
    }

    alignas(8) std::uint8_t _bytes[16];
};

}  // namespace Korvel::Json
