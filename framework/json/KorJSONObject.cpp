#include "framework/json/KorJSONObject.h"

#include "framework/json/KorJSONFactory.h"
#include "framework/json/KorJSONTeardown.h"
#include "framework/utils/KorRandom.h"

namespace Korvel::Json {

namespace {
constexpr std::size_t INDEX_THRESHOLD = 12;
}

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
    if (aKey.size() <= KorJSONString::INLINE_CAPACITY) {
        return Find(KorJSONString(aKey));  // a short key compares with each name as two words
    }
    for (std::size_t i = 0; i < _dict.size(); ++i) {
        if (_dict[i].name == aKey) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int KorJSONObject::Find(const KorJSONString& aKey) const {
    if (_index) {
        return Find(aKey.view());
    }
    for (std::size_t i = 0; i < _dict.size(); ++i) {
        if (_dict[i].name == aKey) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void KorJSONObject::Store(std::string_view aKey, KorJSONItemPtr aItem) {
    if (aItem.get() == nullptr) {
        return;  // nothing to store; a null member would only break the writers
    }
    KorJSONString name(aKey);
    aItem->SetKey(name);
    const int position = Find(name);
    if (position >= 0) {
        _dict[static_cast<std::size_t>(position)].item = std::move(aItem);
        return;
    }
    if (_dict.capacity() == 0) {
        _dict.reserve(4);
    }
    _dict.emplace_back(std::move(name), std::move(aItem));
    if (_index) {
        _index->emplace(_dict.back().name.str(), _dict.size() - 1);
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
    if (_dict.size() >= INDEX_THRESHOLD) {
        _index = std::make_unique<NameIndex>();
        for (std::size_t i = 0; i < _dict.size(); ++i) {
            _index->emplace(_dict[i].name.str(), i);
        }
    }
}

void KorJSONObject::Put(std::string_view aKey, KorJSONItemPtr aItem) {
    if (aKey.empty()) {
        Store(Utils::KorRandom::GetGuidDefault(), std::move(aItem));
    } else {
        Store(aKey, std::move(aItem));
    }
}

void KorJSONObject::Set(std::string_view aKey, KorJSONItemPtr aItem) {
    Store(aKey, std::move(aItem));
}

KorJSONItemPtr KorJSONObject::Get(std::string_view aKey) {
    const int position = Find(aKey);
    if (position >= 0) {
        return _dict[static_cast<std::size_t>(position)].item;
    }
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), aKey);
}

KorJSONItemPtr KorJSONObject::Get(int aIndex) {
    if (aIndex >= 0 && static_cast<std::size_t>(aIndex) < _dict.size()) {
        return _dict[static_cast<std::size_t>(aIndex)].item;
    }
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), std::nullopt);
}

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

std::vector<KorJSONItemPtr> KorJSONObject::Children() const {
    std::vector<KorJSONItemPtr> children;
    children.reserve(_dict.size());
    for (const auto& member : _dict) {
        children.push_back(member.item);
    }
    return children;
}

}  // namespace Korvel::Json
