#pragma once

#include <algorithm>
#include <vector>

#include "framework/extensions/ListExtension.h"

namespace Korvel::Utils {

/// Array helpers: the list helpers, plus growing and shrinking an array held by the caller.
class KorArray : public Extensions::ListExtension {
public:
    /// The array one longer with the value last.
    template <class T>
    static void Add(std::vector<T>& aArray, T aValue) {
        aArray.push_back(std::move(aValue));
    }
    /// The array one shorter without that position; nothing when it is out of range.
    template <class T>
    static void RemoveAt(std::vector<T>& aArray, int aDelIndex) {
        if (aDelIndex >= 0 && static_cast<std::size_t>(aDelIndex) < aArray.size()) {
            aArray.erase(aArray.begin() + aDelIndex);
        }
    }
    template <class T>
    [[nodiscard]] static bool Contains(const std::vector<T>& aArray, const T& aValue) {
        return std::find(aArray.begin(), aArray.end(), aValue) != aArray.end();
    }
    /// The first index whose element satisfies the predicate, or -1.
    template <class T, class Predicate>
    [[nodiscard]] static int FindIndex(const std::vector<T>& aArray, Predicate aClosure) {
        for (std::size_t i = 0; i < aArray.size(); ++i) {
            if (aClosure(aArray[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace Korvel::Utils
