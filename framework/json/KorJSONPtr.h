#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Korvel::Json {

class KorJSONItem;
void KorJSONAddRef(const KorJSONItem* aItem) noexcept;
void KorJSONRelease(const KorJSONItem* aItem) noexcept;

/// Shared handle to an item (reference counted inside the item, main thread only). It
/// reads like the model's references: `== nullptr` is true for no item and for a pending
/// item, `[key]` and `[index]` are the item's indexers, `->` reaches the item.
template <class T>
class KorJSONPtr {
public:
    KorJSONPtr() = default;
    KorJSONPtr(std::nullptr_t) {}
    /// Takes a new reference to `aItem`.
    explicit KorJSONPtr(T* aItem) noexcept : _item(aItem) {
        if (_item) {
            KorJSONAddRef(_item);
        }
    }
    KorJSONPtr(const KorJSONPtr& aOther) noexcept : KorJSONPtr(aOther._item) {}
    KorJSONPtr(KorJSONPtr&& aOther) noexcept : _item(std::exchange(aOther._item, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    KorJSONPtr(const KorJSONPtr<U>& aOther) noexcept : KorJSONPtr(aOther.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    KorJSONPtr(KorJSONPtr<U>&& aOther) noexcept : _item(aOther.release()) {}
    ~KorJSONPtr() {
        if (_item) {
            KorJSONRelease(_item);
        }
    }
    KorJSONPtr& operator=(KorJSONPtr aOther) noexcept {
        std::swap(_item, aOther._item);
        return *this;
    }

    [[nodiscard]] T* get() const noexcept { return _item; }
    T* operator->() const noexcept { return _item; }
    T& operator*() const noexcept { return *_item; }
    /// True for a real item; false for no item and for a pending one.
    explicit operator bool() const noexcept { return !IsNone(); }
    [[nodiscard]] bool IsNone() const noexcept;

    /// The item's indexers; no item gives no item.
    KorJSONPtr<KorJSONItem> operator[](std::string_view aKey) const;
    KorJSONPtr<KorJSONItem> operator[](const char* aKey) const {
        return (*this)[std::string_view(aKey)];
    }
    KorJSONPtr<KorJSONItem> operator[](int aIndex) const;

    /// Gives up the reference without releasing it.
    T* release() noexcept { return std::exchange(_item, nullptr); }

    template <class U>
    friend bool operator==(const KorJSONPtr& aLeft, const KorJSONPtr<U>& aRight) noexcept {
        return aLeft.get() == aRight.get() || (aLeft.IsNone() && aRight.IsNone());
    }
    friend bool operator==(const KorJSONPtr& aLeft, std::nullptr_t) noexcept {
        return aLeft.IsNone();
    }

private:
    T* _item = nullptr;
};

using KorJSONItemPtr = KorJSONPtr<KorJSONItem>;

/// Makes a new item owned by the returned handle. Always inlined: the readers make one
/// per value, and a call costs as much as the pool allocation itself.
template <class T, class... Args>
[[gnu::always_inline]] inline KorJSONPtr<T> MakeItem(Args&&... aArgs) {
    return KorJSONPtr<T>(new T(std::forward<Args>(aArgs)...));
}

}  // namespace Korvel::Json
