#pragma once

#include <span>
#include <vector>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json {

/// An ordered list of items.
class KorJSONArray final : public KorJSONItem {
public:
    KorJSONArray() : KorJSONItem(KorJSONKind::Array) {}
    ~KorJSONArray() override;

    /// The elements in order (`GetEnumerator`).
    [[nodiscard]] std::span<const KorJSONItemPtr> Elements() const { return _list; }
    void Reserve(std::size_t aCount) { _list.reserve(aCount); }
    /// `Add(aItem)` without the virtual call, for the readers that build a tree.
    void Append(KorJSONItemPtr aItem) {
        if (aItem.get() != nullptr) {
            if (_list.capacity() == 0) {
                _list.reserve(4);
            }
            _list.push_back(std::move(aItem));
        }
    }

    using KorJSONItem::Add;
    using KorJSONItem::Get;
    using KorJSONItem::Remove;
    using KorJSONItem::Set;
    /// The first element whose key equals `aKey`.
    KorJSONItemPtr Remove(std::string_view aKey) override;
    KorJSONItemPtr Remove(int aIndex) override;
    KorJSONItemPtr Remove(const KorJSONItemPtr& aItem) override;
    /// Always a pending item for that key: arrays have no members by name.
    [[nodiscard]] KorJSONItemPtr Get(std::string_view aKey) override;
    /// Appends.
    void Set(std::string_view aKey, KorJSONItemPtr aItem) override;
    [[nodiscard]] KorJSONItemPtr Get(int aIndex) override;
    /// Replaces in range, appends otherwise.
    void Set(int aIndex, KorJSONItemPtr aItem) override;

    [[nodiscard]] std::vector<KorJSONItemPtr> Children() const override {
        return {_list.begin(), _list.end()};
    }
    [[nodiscard]] bool HasChildren() const override { return !_list.empty(); }
    [[nodiscard]] int NumChildren() const override { return static_cast<int>(_list.size()); }
    [[nodiscard]] KorJSONArrayPtr AsArray() override { return KorJSONArrayPtr(this); }

protected:
    void AddItem(KorJSONItemPtr aItem) override;
    /// Appends; the key is ignored.
    void AddMember(std::string_view aKey, KorJSONItemPtr aItem) override;

private:
    std::vector<KorJSONItemPtr, Detail::ItemAllocator<KorJSONItemPtr>> _list;
};

}  // namespace Korvel::Json
