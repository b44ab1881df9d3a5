/*
 * Reads, removes and reorders elements of a caller's vector, by position or at random. The
 * removing helpers all end in Pop, which holds the one range check, so they differ only in the
 * index they hand it. Random picks go through RandomIndex, which needs a non-empty list, so its
 * callers test for that first. Reading helpers return copies and leave the list as it was.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/utils/KorRandom.h"

namespace Korvel::Extensions {

/// Helpers on lists. "None" is an empty optional.
class ListExtension {
public:
    template <class T>
    [[nodiscard]] static std::optional<T> First(const std::vector<T>& aList) {
        return aList.empty() ? std::nullopt : std::optional<T>(aList.front());
    }
    template <class T>
    [[nodiscard]] static std::optional<T> Last(const std::vector<T>& aList) {
        return aList.empty() ? std::nullopt : std::optional<T>(aList.back());
    }
    template <class T>
    [[nodiscard]] static std::optional<T> GetRandom(const std::vector<T>& aList) {
        if (aList.empty()) {
            return std::nullopt;
        }
        return aList[RandomIndex(aList.size())];
    }
    /// Removes and returns; none when the index is out of range.
    template <class T>
    static std::optional<T> Pop(std::vector<T>& aList, int aIndex) {
        if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= aList.size()) {
            return std::nullopt;
        }
        // The value is moved out before the erase, which closes the gap by shifting later elements
        // down and so keeps their order.
        T value = std::move(aList[static_cast<std::size_t>(aIndex)]);
        aList.erase(aList.begin() + aIndex);
        return value;
    }
    template <class T>
    static std::optional<T> PopFirst(std::vector<T>& aList) {
        return Pop(aList, 0);
    }
    template <class T>
    static std::optional<T> PopLast(std::vector<T>& aList) {
        // An empty list gives index 0 - 1 = -1, which Pop answers with none, so no separate test
        // is needed.
        return Pop(aList, static_cast<int>(aList.size()) - 1);
    }
    template <class T>
    static std::optional<T> PopRandom(std::vector<T>& aList) {
        if (aList.empty()) {
            return std::nullopt;
        }
        return Pop(aList, static_cast<int>(RandomIndex(aList.size())));
    }
    /// Fisher–Yates from the last position down to 1, swapping with Range(0, i).
    template <class T>
    static void Shuffle(std::vector<T>& aList) {
        // For four elements i runs 3, 2, 1; position 0 has nothing left to swap with. Empty and
        // one-element lists never enter the loop.
        for (int i = static_cast<int>(aList.size()) - 1; i >= 1; --i) {
            const int j = Utils::KorRandom::Range(0, i);
            std::swap(aList[static_cast<std::size_t>(i)], aList[static_cast<std::size_t>(j)]);
        }
    }
    /// Nothing when the indexes are equal, negative or out of range.
    template <class T>
    static void Swap(std::vector<T>& aList, int aIndexA, int aIndexB) {
        const int count = static_cast<int>(aList.size());
        if (aIndexA == aIndexB || aIndexA < 0 || aIndexB < 0 || aIndexA >= count ||
            aIndexB >= count) {
            return;
        }
        std::swap(aList[static_cast<std::size_t>(aIndexA)],
                  aList[static_cast<std::size_t>(aIndexB)]);
    }
    /// A shallow copy.
    template <class T>
    [[nodiscard]] static std::vector<T> Clone(const std::vector<T>& aList) {
        return aList;
    }

protected:
    // The upper bound is the last valid index, so a count of 5 asks for Range(0, 4). A count of 0
    // would ask for Range(0, -1).
    static std::size_t RandomIndex(std::size_t aCount) {
        return static_cast<std::size_t>(Utils::KorRandom::Range(0, static_cast<int>(aCount) - 1));
    }
};

}  // namespace Korvel::Extensions
