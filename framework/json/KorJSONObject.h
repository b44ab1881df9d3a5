#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json {

/// One member of an object: the name it is stored under and the item.
struct KorJSONMember {
    KorJSONMember() = default;
    KorJSONMember(std::string_view aName, KorJSONItemPtr&& aItem)
        : name(aName), item(std::move(aItem)) {}

    KorJSONString name;
    KorJSONItemPtr item;
};

/// A map from member names to items, enumerated in insertion order.
class KorJSONObject final : public KorJSONItem {
public:
    KorJSONObject() : KorJSONItem(KorJSONKind::Object) {}
    ~KorJSONObject() override;

    [[nodiscard]] bool ContainsKey(std::string_view aKey) const { return Find(aKey) >= 0; }
    /// The members in enumeration order (`GetEnumerator`).
    [[nodiscard]] std::span<const KorJSONMember> Members() const { return _dict; }
    void Reserve(std::size_t aCount) { _dict.reserve(aCount); }
    /// `Add(aKey, aItem)` without the virtual call, for the readers that build a tree.
    void Put(std::string_view aKey, KorJSONItemPtr aItem) {
        if (aKey.empty()) {
            StoreUnderNewGuid(std::move(aItem));
        } else {
            Store(aKey, std::move(aItem));
        }
    }

    using KorJSONItem::Add;
    using KorJSONItem::Get;
    using KorJSONItem::Remove;
    using KorJSONItem::Set;
    KorJSONItemPtr Remove(std::string_view aKey) override;
    KorJSONItemPtr Remove(int aIndex) override;
    KorJSONItemPtr Remove(const KorJSONItemPtr& aItem) override;
    [[nodiscard]] KorJSONItemPtr Get(std::string_view aKey) override;
    void Set(std::string_view aKey, KorJSONItemPtr aItem) override;
    [[nodiscard]] KorJSONItemPtr Get(int aIndex) override;
    void Set(int aIndex, KorJSONItemPtr aItem) override;

    [[nodiscard]] std::vector<KorJSONItemPtr> Children() const override;
    [[nodiscard]] bool HasChildren() const override { return !_dict.empty(); }
    [[nodiscard]] int NumChildren() const override { return static_cast<int>(_dict.size()); }
    [[nodiscard]] KorJSONObjectPtr AsObject() override { return KorJSONObjectPtr(this); }

protected:
    /// Stores under `aKey`, replacing a member of that name in its place; an empty key
    /// becomes a fresh GUID text. No item adds nothing.
    void AddMember(std::string_view aKey, KorJSONItemPtr aItem) override {
        Put(aKey, std::move(aItem));
    }

private:
    [[nodiscard]] int Find(std::string_view aKey) const;
    /// Among the first `aCount` members.
    [[nodiscard]] int FindAmong(const KorJSONString& aName, std::size_t aCount) const;
    void Store(std::string_view aKey, KorJSONItemPtr&& aItem);
    void StoreUnderNewGuid(KorJSONItemPtr&& aItem);
    void EraseAt(std::size_t aPosition);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view aName) const {
            return std::hash<std::string_view>{}(aName);
        }
    };
    using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

    std::vector<KorJSONMember, Detail::ItemAllocator<KorJSONMember>> _dict;
    /// Built once an object grows past a few members; small objects search linearly.
    std::unique_ptr<NameIndex> _index;
};

}  // namespace Korvel::Json
