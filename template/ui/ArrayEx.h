#pragma once

#include <optional>
#include <vector>

#include "framework/extensions/ListExtension.h"

namespace Tovrik {

/// Array helpers of the UI code. The lookups, `Shuffle` and `Swap` are the list
/// helpers'; the operations that change the length replace the caller's array with a
/// new one of exactly the new length. "None" is an empty optional.
class ArrayEx : public Korvel::Extensions::ListExtension {
public:
    template <class T>
    [[nodiscard]] static bool Contains(const std::vector<T>& aSource, const T& aValue) {
        for (const T& element : aSource) {
            if (element == aValue) {
                return true;
            }
        }
        return false;
    }
    /// One longer, `aValue` last.
    template <class T>
    static void Add(std::vector<T>& aSource, T aValue) {
        std::vector<T> result;
        result.reserve(aSource.size() + 1);
        result.insert(result.end(), aSource.begin(), aSource.end());
        result.push_back(std::move(aValue));
        aSource = std::move(result);
    }
    /// One shorter, without the element at `aDelIndex`; an index outside the array
    /// leaves it as it is.
    template <class T>
    static void RemoveAt(std::vector<T>& aSource, int aDelIndex) {
        if (aDelIndex < 0 || static_cast<std::size_t>(aDelIndex) >= aSource.size()) {
            return;
        }
        std::vector<T> result;
        result.reserve(aSource.size() - 1);
        for (std::size_t i = 0; i < aSource.size(); ++i) {
            if (i != static_cast<std::size_t>(aDelIndex)) {
                result.push_back(std::move(aSource[i]));
            }
        }
        aSource = std::move(result);
    }
    /// The element at `aIndex`, removed; none for an index outside the array.
    template <class T>
    static std::optional<T> Pop(std::vector<T>& aSource, int aIndex) {
        if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= aSource.size()) {
            return std::nullopt;
        }
        std::optional<T> value(aSource[static_cast<std::size_t>(aIndex)]);
        RemoveAt(aSource, aIndex);
        return value;
    }
    template <class T>
    static std::optional<T> PopFirst(std::vector<T>& aSource) {
        return Pop(aSource, 0);
    }
    template <class T>
    static std::optional<T> PopLast(std::vector<T>& aSource) {
        return Pop(aSource, static_cast<int>(aSource.size()) - 1);
    }
    template <class T>
    static std::optional<T> PopRandom(std::vector<T>& aSource) {
        if (aSource.empty()) {
            return std::nullopt;
        }
        return Pop(aSource, static_cast<int>(RandomIndex(aSource.size())));
    }
};

}  // namespace Tovrik
