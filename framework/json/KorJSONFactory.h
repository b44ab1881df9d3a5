#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json {

/// A pending item: what an indexer gives for a member or element that does not exist.
/// It is not in the tree until something is written through it or a typed value is read
/// from it; then it attaches a new item to its parent (under its key when it has one) and
/// forgets the parent, so later writes through the same pending item go nowhere.
class KorJSONFactory final : public KorJSONItem {
public:
    /// Pending element (no key) or member (`aKey`) of `aParentItem`.
    KorJSONFactory(KorJSONItemPtr aParentItem, std::optional<std::string_view> aKey);

    [[nodiscard]] bool Equals(const KorJSONItem* aItem) const override {
        return aItem == nullptr || aItem == this;
    }
    [[nodiscard]] std::string ToString() const override { return "KorJSONFactory"; }
    [[nodiscard]] std::string Export(std::string_view) const override { return {}; }

    [[nodiscard]] KorJSONItemPtr Get(std::string_view aKey) override;
    void Set(std::string_view aKey, KorJSONItemPtr aItem) override;
    [[nodiscard]] KorJSONItemPtr Get(int aIndex) override;
    void Set(int aIndex, KorJSONItemPtr aItem) override;

    using KorJSONItem::Value;
    [[nodiscard]] std::string Value() const override;
    void Value(std::string aValue) override;
    using KorJSONItem::AsBool;
    using KorJSONItem::AsDouble;
    using KorJSONItem::AsFloat;
    using KorJSONItem::AsInt;
    [[nodiscard]] int AsInt() const override;
    [[nodiscard]] float AsFloat() const override;
    [[nodiscard]] double AsDouble() const override;
    [[nodiscard]] bool AsBool() const override;
    [[nodiscard]] KorJSONObjectPtr AsObject() override;
    [[nodiscard]] KorJSONArrayPtr AsArray() override;

protected:
    void AddItem(KorJSONItemPtr aItem) override;
    void AddMember(std::string_view aKey, KorJSONItemPtr aItem) override;

private:
    void Attach(KorJSONItemPtr aItem) const;

    mutable KorJSONItemPtr _parentItem;
};

}  // namespace Korvel::Json
