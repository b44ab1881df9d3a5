#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/KorJSONItemPool.h"
#include "framework/json/KorJSONPtr.h"
#include "framework/json/KorJSONString.h"

namespace Korvel::Json {

class KorJSONObject;
class KorJSONArray;
class KorJSONBinaryWriter;
class KorJSONBinaryReader;
using KorJSONObjectPtr = KorJSONPtr<KorJSONObject>;
using KorJSONArrayPtr = KorJSONPtr<KorJSONArray>;

/// What an item is, so the writers can walk a tree without virtual calls per step.
enum class KorJSONKind : std::uint8_t { Item, Object, Array, Data, Factory };

/// The base of every item of a document: a key (the member name it was added under) and a
/// value text (scalars). Every scalar is text, converted on demand by the `As...`
/// accessors. What an item kind does not override gives nothing: no children, no item.
class KorJSONItem {
public:
    KorJSONItem(const KorJSONItem&) = delete;
    KorJSONItem& operator=(const KorJSONItem&) = delete;
    virtual ~KorJSONItem() = default;

    static void* operator new(std::size_t aSize) { return Detail::AllocateItem(aSize); }
    static void operator delete(void* aBlock, std::size_t aSize) noexcept {
        Detail::FreeItem(aBlock, aSize);
    }

    [[nodiscard]] KorJSONKind Kind() const { return _kind; }

    /// Identity, except that a pending item equals no item.
    [[nodiscard]] virtual bool Equals(const KorJSONItem* aItem) const { return aItem == this; }
    [[nodiscard]] virtual std::size_t GetHashCode() const;
    /// Compact text.
    [[nodiscard]] virtual std::string ToString() const;
    /// Indented text; nested levels add three blanks to `aPrefix`, up to 32 levels deep
    /// (deeper lines keep that indentation, so the text grows with the tree, not faster).
    [[nodiscard]] virtual std::string Export(std::string_view aPrefix = {}) const;

    void Add(KorJSONItemPtr aItem) { AddItem(std::move(aItem)); }
    void Add(std::string_view aKey, KorJSONItemPtr aItem) { AddMember(aKey, std::move(aItem)); }
    /// Adds a new scalar holding `aValue`.
    void Add(std::string_view aKey, std::string_view aValue);
    void Add(std::string_view aKey, const char* aValue) { Add(aKey, std::string_view(aValue)); }
    virtual KorJSONItemPtr Remove(std::string_view aKey);
    virtual KorJSONItemPtr Remove(int aIndex);
    virtual KorJSONItemPtr Remove(const KorJSONItemPtr& aItem);

    /// Indexers: the member or element, or a pending item that attaches on first write.
    [[nodiscard]] virtual KorJSONItemPtr Get(std::string_view aKey);
    virtual void Set(std::string_view aKey, KorJSONItemPtr aItem);
    [[nodiscard]] virtual KorJSONItemPtr Get(int aIndex);
    virtual void Set(int aIndex, KorJSONItemPtr aItem);

    [[nodiscard]] virtual std::vector<KorJSONItemPtr> Children() const { return {}; }
    [[nodiscard]] virtual bool HasChildren() const { return false; }
    [[nodiscard]] virtual int NumChildren() const { return 0; }

    /// Steps down once per "."-separated part: by index when the part is an integer, by
    /// key otherwise. No item as soon as a step reaches none (pending counts as none).
    [[nodiscard]] KorJSONItemPtr Query(std::string_view aQuery);
    [[nodiscard]] bool QueryCheck(std::string_view aQuery) { return Query(aQuery) != nullptr; }

    [[nodiscard]] std::string_view Key() const { return _key; }
    [[nodiscard]] bool HasKey() const { return _hasKey; }
    void SetKey(std::string_view aValue) {
        _key.assign(aValue);
        _hasKey = true;
    }
    void SetKey(const KorJSONString& aValue) {
        _key.assign(aValue);
        _hasKey = true;
    }
    [[nodiscard]] virtual std::string Value() const { return _value.str(); }
    virtual void Value(std::string aValue) { _value.assign(aValue); }
    /// The stored text without the pending-item rules (for writers that only look).
    [[nodiscard]] std::string_view RawValue() const { return _value; }

    // Typed accessors: each reads and writes `Value`.
    [[nodiscard]] virtual int AsInt() const;
    void AsInt(int aValue);
    [[nodiscard]] virtual float AsFloat() const;
    void AsFloat(float aValue);
    [[nodiscard]] virtual double AsDouble() const;
    void AsDouble(double aValue);
    [[nodiscard]] virtual bool AsBool() const;
    void AsBool(bool aValue);
    [[nodiscard]] glm::vec2 AsVector2() const;
    void AsVector2(glm::vec2 aValue);
    [[nodiscard]] glm::vec3 AsVector3() const;
    void AsVector3(glm::vec3 aValue);
    [[nodiscard]] glm::quat AsQuaternion() const;
    void AsQuaternion(glm::quat aValue);
    /// Colours are RGBA floats in 0..1; written as "RRGGBBAA", read back from that form
    /// as well as from every form the colour-from-text conversion knows.
    [[nodiscard]] glm::vec4 AsColor() const;
    void AsColor(glm::vec4 aValue);
    /// The item itself when it is an object (an array); a pending item attaches one.
    [[nodiscard]] virtual KorJSONObjectPtr AsObject();
    [[nodiscard]] virtual KorJSONArrayPtr AsArray();

    /// Binary form of this item and everything below it.
    virtual void Serialize(KorJSONBinaryWriter& aWriter) const;

    // Binary form, Base64 and files -----------------------------------------------------
    void SaveToStream(std::vector<std::uint8_t>& aData) const;
    [[nodiscard]] static KorJSONItemPtr LoadFromStream(KorJSONBinaryReader& aStream);
    void SaveToFileAsText(const std::string& aFileName) const;
    [[nodiscard]] static KorJSONItemPtr LoadFromFileAsText(const std::string& aFileName);
    void SaveToFileAsStream(const std::string& aFileName) const;
    [[nodiscard]] static KorJSONItemPtr LoadFromFileAsStream(const std::string& aFileName);
    [[nodiscard]] std::string SaveToBase64() const;
    [[nodiscard]] static KorJSONItemPtr LoadFromBase64(std::string_view aBase64);

    [[nodiscard]] static std::string Escape(std::string_view aText);
    [[nodiscard]] static float ParseFloat(std::string_view aValue);
    [[nodiscard]] static double ParseDouble(std::string_view aValue);

protected:
    explicit KorJSONItem(KorJSONKind aKind) : _kind(aKind) {}
    /// With `_value` made at once from the text (or the decimal text of the integer).
    KorJSONItem(KorJSONKind aKind, std::string_view aValue) : _value(aValue), _kind(aKind) {}
    KorJSONItem(KorJSONKind aKind, std::int32_t aValue) : _value(aValue), _kind(aKind) {}

    /// `Add(aItem)`: by default a member without a name.
    virtual void AddItem(KorJSONItemPtr aItem) { AddMember({}, std::move(aItem)); }
    virtual void AddMember(std::string_view aKey, KorJSONItemPtr aItem);

    KorJSONString _key;
    KorJSONString _value;

private:
    friend void KorJSONAddRef(const KorJSONItem* aItem) noexcept;
    friend bool IsLastReference(const KorJSONItem& aItem) noexcept;
    friend void KorJSONRelease(const KorJSONItem* aItem) noexcept;

    mutable std::uint32_t _refCount = 0;
    KorJSONKind _kind;
    bool _hasKey = false;
};

inline void KorJSONAddRef(const KorJSONItem* aItem) noexcept {
    ++aItem->_refCount;
}
inline void KorJSONRelease(const KorJSONItem* aItem) noexcept {
    if (--aItem->_refCount == 0) {
        delete aItem;
    }
}

/// Whether dropping one reference destroys the item.
inline bool IsLastReference(const KorJSONItem& aItem) noexcept {
    return aItem._refCount == 1;
}

template <class T>
bool KorJSONPtr<T>::IsNone() const noexcept {
    return _item == nullptr || _item->Equals(nullptr);
}

template <class T>
KorJSONItemPtr KorJSONPtr<T>::operator[](std::string_view aKey) const {
    return _item ? _item->Get(aKey) : KorJSONItemPtr();
}

template <class T>
KorJSONItemPtr KorJSONPtr<T>::operator[](int aIndex) const {
    return _item ? _item->Get(aIndex) : KorJSONItemPtr();
}

}  // namespace Korvel::Json
