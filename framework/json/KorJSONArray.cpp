/*
 * Keeps JSON elements in order in _list and serves the item interface for both keys and indexes.
 * Adding or setting by key ignores the key and appends, while reading by key or outside the range
 * returns a newly made item linked to this array instead of null. The Remove methods hand the
 * element to the caller, or null when nothing matches.
 */
#include "framework/json/KorJSONArray.h"

#include "framework/json/KorJSONFactory.h"
#include "framework/json/KorJSONTeardown.h"

namespace Korvel::Json {

KorJSONArray::~KorJSONArray() {
    // Each element goes through the teardown helper before _list itself is destroyed.
    for (auto& element : _list) {
        Detail::ReleaseChild(element);
    }
}

void KorJSONArray::AddItem(KorJSONItemPtr aItem) {
    Append(std::move(aItem));
}

void KorJSONArray::AddMember(std::string_view, KorJSONItemPtr aItem) {
    AddItem(std::move(aItem));
}

// The list is not searched, even if an element carries this key.
KorJSONItemPtr KorJSONArray::Get(std::string_view aKey) {
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), aKey);
}

void KorJSONArray::Set(std::string_view, KorJSONItemPtr aItem) {
    AddItem(std::move(aItem));
}

KorJSONItemPtr KorJSONArray::Get(int aIndex) {
    if (aIndex >= 0 && static_cast<std::size_t>(aIndex) < _list.size()) {
        return _list[static_cast<std::size_t>(aIndex)];
    }
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), std::nullopt);
}

void KorJSONArray::Set(int aIndex, KorJSONItemPtr aItem) {
    // A null item is ignored, as Remove by key dereferences each element it visits.
    if (aItem.get() == nullptr) {
        return;
    }
    if (aIndex >= 0 && static_cast<std::size_t>(aIndex) < _list.size()) {
        _list[static_cast<std::size_t>(aIndex)] = std::move(aItem);
    } else {
        // An index outside the list appends without filling a gap: setting index 10 in a list of
        // two stores the item at index 2. Negative indexes append too.
        _list.push_back(std::move(aItem));
    }
}

KorJSONItemPtr KorJSONArray::Remove(std::string_view aKey) {
    for (auto it = _list.begin(); it != _list.end(); ++it) {
        // Elements without a key are passed over, and only the first match is removed.
        if ((*it)->HasKey() && (*it)->Key() == aKey) {
            KorJSONItemPtr removed = std::move(*it);
            _list.erase(it);
            return removed;
        }
    }
    return nullptr;
}

KorJSONItemPtr KorJSONArray::Remove(int aIndex) {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= _list.size()) {
        return nullptr;
    }
    // The pointer is moved out before the erase, so the caller receives the element itself.
    KorJSONItemPtr removed = std::move(_list[static_cast<std::size_t>(aIndex)]);
    _list.erase(_list.begin() + aIndex);
    return removed;
}

KorJSONItemPtr KorJSONArray::Remove(const KorJSONItemPtr& aItem) {
    for (auto it = _list.begin(); it != _list.end(); ++it) {
        // Compares identity, not content: an equal but separate item does not match.
        if (it->get() == aItem.get()) {
            KorJSONItemPtr removed = std::move(*it);
            _list.erase(it);
            return removed;
        }
    }
    return nullptr;
}

}  // namespace Korvel::Json
