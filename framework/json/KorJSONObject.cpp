/*
 * Keeps the members in a vector in insertion order and, for larger objects, a hash index from name
 * to vector position. Additions and writes by name end in `Store`, which replaces an existing
 * member in its slot or appends a new one. Removals go through `EraseAt`, which keeps the index in
 * step with the shifted positions. Whenever the index exists it must cover every member, because
 * `Find` then trusts it alone. Looking up an absent member yields a `KorJSONFactory` that refers
 * back to this object.
 */
#include "framework/json/KorJSONObject.h"

#include "framework/json/KorJSONFactory.h"
#include "framework/json/KorJSONTeardown.h"
#include "framework/utils/KorRandom.h"

namespace Korvel::Json {

namespace {
// The insertion that brings an object to 12 members builds the index; with 11 or fewer, names are
// searched linearly.
constexpr std::size_t INDEX_THRESHOLD = 12;
}

// The body runs before `_dict` itself is destroyed, so each child can still be handed over through
// its slot.
KorJSONObject::~KorJSONObject() {
    for (auto& member : _dict) {
        Detail::ReleaseChild(member.item);
    }
}

int KorJSONObject::Find(std::string_view aKey) const {
    if (_index) {
        const auto found = _index->find(aKey);
        return found == _index->end() ? -1 : static_cast<int>(found->second);
    }
    // A short key is converted once for the fast comparison; a longer one is compared as a view,
    // without making a string for it.
    if (aKey.size() <= KorJSONString::INLINE_CAPACITY) {
        return FindAmong(KorJSONString(aKey), _dict.size());
    }
    for (std::size_t i = 0; i < _dict.size(); ++i) {
        if (_dict[i].name == aKey) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int KorJSONObject::FindAmong(const KorJSONString& aName, std::size_t aCount) const {
    // Names held in place compare as two words.
    for (std::size_t i = 0; i < aCount; ++i) {
        if (_dict[i].name == aName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void KorJSONObject::Store(std::string_view aKey, KorJSONItemPtr&& aItem) {
    if (aItem.get() == nullptr) {
        return;  // nothing to store; a null member would only break the writers
    }
    if (_dict.capacity() == 0) {
        _dict.reserve(4);
    }
    // The member is made in place at once and dropped again when the name is already
    // there, which is rare: the name is made only once, where it stays.
    const std::size_t added = _dict.size();
    // Searched before `emplace_back`, because growing the vector may move the stored names and
    // `aKey` could be a view of one.
    const int position = _index ? Find(aKey) : -1;
    KorJSONMember& member = _dict.emplace_back(aKey, std::move(aItem));
    member.item->SetKey(member.name);
    // The linear search covers only the first `added` members; otherwise the new entry would match
    // its own name.
    const int existing = _index ? position : FindAmong(member.name, added);
    if (existing >= 0) {
        // The old item gives way but its slot stays, so replacing a member changes neither the
        // order nor any indexed position.
        _dict[static_cast<std::size_t>(existing)].item = std::move(member.item);
        _dict.pop_back();
        return;
    }
    if (_index) {
        _index->emplace(member.name.str(), added);
    } else if (_dict.size() >= INDEX_THRESHOLD) {
        _index = std::make_unique<NameIndex>();
        _index->reserve(_dict.size() * 2);
        for (std::size_t i = 0; i < _dict.size(); ++i) {
            _index->emplace(_dict[i].name.str(), i);
        }
    }
}

void KorJSONObject::EraseAt(std::size_t aPosition) {
    _dict.erase(_dict.begin() + static_cast<std::ptrdiff_t>(aPosition));
    _index.reset();  // positions moved; rebuilt by the next insertion past the threshold
    // Erasing position 3 moves every later member down by one, so old index entries cannot be
    // kept. Going from 13 members to 12 rebuilds the index here; going from 12 to 11 leaves none.
    if (_dict.size() >= INDEX_THRESHOLD) {
        _index = std::make_unique<NameIndex>();
        for (std::size_t i = 0; i < _dict.size(); ++i) {
            _index->emplace(_dict[i].name.str(), i);
        }
    }
}

void KorJSONObject::StoreUnderNewGuid(KorJSONItemPtr&& aItem) {
    Store(Utils::KorRandom::GetGuidDefault(), std::move(aItem));
}

// Goes straight to `Store`, so an empty key is kept as the name here, whereas `Put` swaps it for a
// GUID.
void KorJSONObject::Set(std::string_view aKey, KorJSONItemPtr aItem) {
    Store(aKey, std::move(aItem));
}

KorJSONItemPtr KorJSONObject::Get(std::string_view aKey) {
    const int position = Find(aKey);
    if (position >= 0) {
        return _dict[static_cast<std::size_t>(position)].item;
    }
    // The pending item is not stored in `_dict`, so merely reading an absent name leaves the
    // member count unchanged.
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), aKey);
}

KorJSONItemPtr KorJSONObject::Get(int aIndex) {
    if (aIndex >= 0 && static_cast<std::size_t>(aIndex) < _dict.size()) {
        return _dict[static_cast<std::size_t>(aIndex)].item;
    }
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), std::nullopt);
}

// Replaces only: a bad index or a null item is ignored. The new item takes over the slot's name,
// so the index remains valid.
void KorJSONObject::Set(int aIndex, KorJSONItemPtr aItem) {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= _dict.size() || aItem.get() == nullptr) {
        return;
    }
    auto& member = _dict[static_cast<std::size_t>(aIndex)];
    aItem->SetKey(member.name);
    member.item = std::move(aItem);
}

KorJSONItemPtr KorJSONObject::Remove(std::string_view aKey) {
    const int position = Find(aKey);
    if (position < 0) {
        return nullptr;
    }
    // Moved out before the erase, so the item outlives its slot and passes to the caller.
    KorJSONItemPtr removed = std::move(_dict[static_cast<std::size_t>(position)].item);
    EraseAt(static_cast<std::size_t>(position));
    return removed;
}

KorJSONItemPtr KorJSONObject::Remove(int aIndex) {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= _dict.size()) {
        return nullptr;
    }
    KorJSONItemPtr removed = std::move(_dict[static_cast<std::size_t>(aIndex)].item);
    EraseAt(static_cast<std::size_t>(aIndex));
    return removed;
}

// Matches by identity and removes the first hit only; an item stored under two names keeps its
// second entry.
KorJSONItemPtr KorJSONObject::Remove(const KorJSONItemPtr& aItem) {
    for (std::size_t i = 0; i < _dict.size(); ++i) {
        if (_dict[i].item.get() == aItem.get()) {
            KorJSONItemPtr removed = std::move(_dict[i].item);
            EraseAt(i);
            return removed;
        }
    }
    return nullptr;
}

// Returns a separate list of pointers, so the object may be changed while a caller walks it.
std::vector<KorJSONItemPtr> KorJSONObject::Children() const {
    std::vector<KorJSONItemPtr> children;
    children.reserve(_dict.size());
    for (const auto& member : _dict) {
        children.push_back(member.item);
    }
    return children;
}

}  // namespace Korvel::Json
