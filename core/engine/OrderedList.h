#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Core {

/// Where an item last entered an `OrderedList`, so the list can find it again without a
/// search. Embedded in the items (nodes, entities); only the lists touch it.
struct ListHint {
    const void* owner = nullptr;
    std::size_t index = 0;
};

/// A list of item pointers in insertion order with cheap removal by identity.
///
/// Removing an item blanks its slot (found through the item's `ListHint`) and the blanks
/// are squeezed out, in one pass, before the list is next read by index. A reader
/// therefore sees exactly what an eager erase would have left, while removing many items
/// in any order costs one pass instead of one search and shift each. Items that sit in
/// several lists, or twice in one, fall back to a search, which stays correct.
///
/// `Item` must have a member `ListHint _listHint` reachable by this class.
///
/// With a `Copy` type (constructible from `const Item&`), the list also keeps a copy made
/// from each item as it enters, side by side with the item pointers, so a walk that needs
/// only what the copy holds reads one dense array instead of following a pointer per item.
/// The items must then not change what their copy holds while they are listed.
template <class Item, class Copy = void>
class OrderedList {
    static constexpr bool KEEPS_COPIES = !std::is_void_v<Copy>;
    struct NoCopies {};

public:
    OrderedList() = default;
    OrderedList(const OrderedList&) = delete;
    OrderedList& operator=(const OrderedList&) = delete;

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool Empty() const { return _count == 0; }

    /// The item at `aIndex`; the index must be in 0 .. Count() - 1.
    [[nodiscard]] Item* At(int aIndex) const {
        if (_blanks != 0) {
            Squeeze();
        }
        return _items[static_cast<std::size_t>(aIndex)];
    }
    /// As `At`, rejecting an index out of range.
    [[nodiscard]] Item* AtChecked(int aIndex) const {
        if (aIndex < 0 || aIndex >= _count) {
            throw std::out_of_range("Index " + std::to_string(aIndex) +
                                    " is out of range; the list holds " + std::to_string(_count) +
                                    " items.");
        }
        return At(aIndex);
    }

    /// Walks from the last item to the first, calling `aVisit(Item&)`. The visit may add
    /// and remove items: the walk then carries on from the same index in the changed
    /// list (skipping indexes past its end), exactly as an indexed backward loop would,
    /// but an unchanged list costs one check per item.
    template <class Visit>
    void WalkBackward(Visit&& aVisit) const {
        WalkBackward(std::forward<Visit>(aVisit), [](const Item&) {});
    }

    /// As `WalkBackward`, calling `aAhead(const Item&)` on the item `AHEAD` places before
    /// each one visited (while it is in the list), and fetching the item twice as far ahead
    /// into the cache, so the walk can prefetch what the visit is going to read.
    template <class Visit, class Ahead>
    void WalkBackward(Visit&& aVisit, Ahead&& aAhead) const {
        Walk([](const OrderedList& aList) { return aList._items.data(); },
             [&aVisit](Item* aItem) { aVisit(*aItem); },
             [](Item* aItem) { __builtin_prefetch(aItem); },
             [&aAhead](Item* aItem) { aAhead(*aItem); });
    }

    /// As `WalkBackward`, visiting the items' copies (`aVisit(const Copy&)`, and
    /// `aAhead(const Copy&)` on the copy `AHEAD` places before), read from their dense array.
    template <class Visit, class Ahead>
    void WalkCopiesBackward(Visit&& aVisit, Ahead&& aAhead) const
        requires KEEPS_COPIES
    {
        Walk([](const OrderedList& aList) { return aList._copies.data(); },
             [&aVisit](const Copy& aCopy) { aVisit(aCopy); },
             [](const Copy&) {},
             [&aAhead](const Copy& aCopy) { aAhead(aCopy); });
    }

    /// How many items ahead of the visit a walk prefetches (twice as far for the item).
    static constexpr int AHEAD = 8;

    void PushBack(Item* aItem) {
        ++_version;
        ListHint& hint = aItem->_listHint;
        if (hint.owner == nullptr) {
            hint.owner = this;
            hint.index = _items.size();
        } else {
            // Already here, or listed elsewhere (possibly here too): search from now on.
            _mayRepeat = true;
        }
        _items.push_back(aItem);
        if constexpr (KEEPS_COPIES) {
            _copies.emplace_back(*aItem);
        }
        ++_count;
    }

    static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);

    /// Where the first occurrence of `aItem` sits (blanks included), or `NOT_FOUND`.
    [[nodiscard]] std::size_t Find(const Item* aItem) const {
        const ListHint& hint = aItem->_listHint;
        if (!_mayRepeat && hint.owner == this && hint.index < _items.size() &&
            _items[hint.index] == aItem) {
            return hint.index;
        }
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == aItem) {
                return i;
            }
        }
        return NOT_FOUND;
    }

    /// Removes the first occurrence of `aItem`; false when it is not in the list.
    bool Remove(Item* aItem) {
        const std::size_t at = Find(aItem);
        if (at == NOT_FOUND) {
            return false;
        }
        if (aItem->_listHint.owner == this) {
            aItem->_listHint = {};
        }
        ++_version;
        _items[at] = nullptr;
        ++_blanks;
        --_count;
        if (_count == 0) {
            Clear();
        } else if (_blanks > 64 && _blanks * 2 > _items.size()) {
            Squeeze();
        }
        return true;
    }

    [[nodiscard]] bool Contains(const Item* aItem) const { return Find(aItem) != NOT_FOUND; }

    /// Empties the list; the items must still be alive.
    void Clear() {
        for (Item* item : _items) {
            if (item != nullptr && item->_listHint.owner == this) {
                item->_listHint = {};
            }
        }
        ++_version;
        _items.clear();
        if constexpr (KEEPS_COPIES) {
            _copies.clear();
        }
        _blanks = 0;
        _count = 0;
        _mayRepeat = false;
    }

private:
    // The backward walk over the array `aData(*this)` gives (re-read after every change):
    // `aVisit(entry)`, and `aAhead(entry)` on the entry `AHEAD` places before; `aFetch` is
    // applied to the entry twice as far ahead (a prefetch where the entry is a pointer).
    template <class Data, class Visit, class Fetch, class Ahead>
    void Walk(Data&& aData, Visit&& aVisit, Fetch&& aFetch, Ahead&& aAhead) const {
        if (_blanks != 0) {
            Squeeze();
        }
        std::uint64_t version = _version;
        auto entries = aData(*this);
        int count = _count;
        for (int i = count - 1; i >= 0; --i) {
            if (_version != version) {
                if (_blanks != 0) {
                    Squeeze();
                }
                version = _version;
                entries = aData(*this);
                count = _count;
                if (i >= count) {
                    continue;
                }
            }
            if (i >= 2 * AHEAD) {
                aFetch(entries[i - 2 * AHEAD]);
            }
            if (i >= AHEAD) {
                aAhead(entries[i - AHEAD]);
            }
            aVisit(entries[i]);
        }
    }

    void Squeeze() const {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item* item = _items[i];
            if (item == nullptr) {
                continue;
            }
            if (item->_listHint.owner == this) {
                item->_listHint.index = kept;
            }
            if constexpr (KEEPS_COPIES) {
                if (kept != i) {
                    _copies[kept] = _copies[i];
                }
            }
            _items[kept++] = item;
        }
        _items.resize(kept);
        if constexpr (KEEPS_COPIES) {
            _copies.erase(_copies.begin() + static_cast<std::ptrdiff_t>(kept), _copies.end());
        }
        _blanks = 0;
        ++_version;
    }

    mutable std::vector<Item*> _items;  // nullptr marks a removed item not yet squeezed out
    // The items' copies, index for index (a removed item's stays until the squeeze).
    mutable std::conditional_t<KEEPS_COPIES, std::vector<Copy>, NoCopies> _copies;
    mutable std::size_t _blanks = 0;
    mutable std::uint64_t _version = 0;  // changes with every change of `_items`
    int _count = 0;
    bool _mayRepeat = false;
};

}  // namespace Korvel::Core
