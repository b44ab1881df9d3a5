#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Korvel::Utils {

enum class KorSorterOrder { ASC = -1, DESC = 1 };

template <class T>
struct SorterData {
    T userData;
    float sortIndex;
};

/// A list of values, each with a float sort index, sorted on request. `T` is usually a
/// pointer; "the same object" means an equal value.
template <class T>
class KorSorter {
public:
    void Add(T aUserData, float aSortIndex) {
        _items.push_back({std::move(aUserData), aSortIndex});
    }

    [[nodiscard]] bool Contains(const T& aUserData) const {
        return std::any_of(_items.begin(), _items.end(),
                           [&](const SorterData<T>& aItem) { return aItem.userData == aUserData; });
    }

    /// Removes the first record that holds `aUserData`.
    void Remove(const T& aUserData) {
        const auto found =
            std::find_if(_items.begin(), _items.end(),
                         [&](const SorterData<T>& aItem) { return aItem.userData == aUserData; });
        if (found != _items.end()) {
            _items.erase(found);
        }
    }

    /// Out-of-range indexes are ignored.
    void RemoveAt(int aIndex) {
        if (InRange(aIndex)) {
            _items.erase(_items.begin() + aIndex);
        }
    }

    /// The user data at `aIndex`; a default value (null) for an out-of-range index.
    [[nodiscard]] T GetAt(int aIndex) const {
        return InRange(aIndex) ? _items[aIndex].userData : T{};
    }
    [[nodiscard]] T operator[](int aIndex) const { return GetAt(aIndex); }

    /// Out-of-range indexes are ignored.
    void SetIndex(int aIndex, float aSortIndex) {
        if (InRange(aIndex)) {
            _items[aIndex].sortIndex = aSortIndex;
        }
    }

    /// `ASC`: ascending sort index; `DESC`: descending. Records with equal indexes keep
    /// their order.
    void Sort(KorSorterOrder aSortOrder) {
        const int order = static_cast<int>(aSortOrder);
        std::stable_sort(_items.begin(), _items.end(),
                         [order](const SorterData<T>& aX, const SorterData<T>& aY) {
                             return Compare(aX.sortIndex, aY.sortIndex, order) < 0;
                         });
    }

    void Clear() { _items.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(_items.size()); }

private:
    static int Compare(float aX, float aY, int aOrder) {
        if (aX < aY) {
            return aOrder;
        }
        if (aX > aY) {
            return -aOrder;
        }
        return 0;
    }
    [[nodiscard]] bool InRange(int aIndex) const {
        return aIndex >= 0 && static_cast<std::size_t>(aIndex) < _items.size();
    }

    std::vector<SorterData<T>> _items;
};

}  // namespace Korvel::Utils
