/*
 * Lets a path of missing members be written or read as if it existed. Looking deeper only links
 * pending items to their parents; the first write or typed read builds a real item and passes it
 * to `Attach`. If the parent is pending too, it wraps the item in a new object or array and
 * attaches that in turn, up to the real tree.
 */
#include "framework/json/KorJSONFactory.h"

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONObject.h"

namespace Korvel::Json {

KorJSONFactory::KorJSONFactory(KorJSONItemPtr aParentItem, std::optional<std::string_view> aKey)
    : KorJSONItem(KorJSONKind::Factory), _parentItem(std::move(aParentItem)) {
    if (aKey) {
        SetKey(*aKey);
    }
}

// Reading 0 through pending `b` under pending `a` adds `a` = { `b`: 0 } to the real parent. The
// parent is cleared before the call, so a second attach finds none and drops its item. Const
// because typed reads attach as well.
void KorJSONFactory::Attach(KorJSONItemPtr aItem) const {
    if (_parentItem.get() == nullptr) {
        return;
    }
    KorJSONItemPtr parent = std::move(_parentItem);
    _parentItem = nullptr;
    if (HasKey()) {
        parent->Add(_key, std::move(aItem));
    } else {
        parent->Add(std::move(aItem));
    }
}

KorJSONItemPtr KorJSONFactory::Get(std::string_view aKey) {
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), aKey);
}

KorJSONItemPtr KorJSONFactory::Get(int) {
    return MakeItem<KorJSONFactory>(KorJSONItemPtr(this), std::nullopt);
}

void KorJSONFactory::Set(std::string_view aKey, KorJSONItemPtr aItem) {
    auto object = MakeItem<KorJSONObject>();
    object->Set(aKey, std::move(aItem));
    Attach(std::move(object));
}

// The index is ignored: writing to index 5 gives an array with one element.
void KorJSONFactory::Set(int, KorJSONItemPtr aItem) {
    auto array = MakeItem<KorJSONArray>();
    array->Add(std::move(aItem));
    Attach(std::move(array));
}

void KorJSONFactory::AddItem(KorJSONItemPtr aItem) {
    auto array = MakeItem<KorJSONArray>();
    array->Add(std::move(aItem));
    Attach(std::move(array));
}

void KorJSONFactory::AddMember(std::string_view aKey, KorJSONItemPtr aItem) {
    auto object = MakeItem<KorJSONObject>();
    object->Add(aKey, std::move(aItem));
    Attach(std::move(object));
}

std::string KorJSONFactory::Value() const {
    Attach(MakeItem<KorJSONData>(std::string()));
    return {};
}

void KorJSONFactory::Value(std::string aValue) {
    Attach(MakeItem<KorJSONData>(std::move(aValue)));
}

int KorJSONFactory::AsInt() const {
    Attach(MakeItem<KorJSONData>(0));
    return 0;
}

float KorJSONFactory::AsFloat() const {
    Attach(MakeItem<KorJSONData>(0.0f));
    return 0;
}

double KorJSONFactory::AsDouble() const {
    Attach(MakeItem<KorJSONData>(0.0));
    return 0;
}

bool KorJSONFactory::AsBool() const {
    Attach(MakeItem<KorJSONData>(false));
    return false;
}

// The caller receives the same object that was attached, so later additions show in the tree. Once
// the parent is gone, the object stands alone.
KorJSONObjectPtr KorJSONFactory::AsObject() {
    auto object = MakeItem<KorJSONObject>();
    Attach(object);
    return object;
}

KorJSONArrayPtr KorJSONFactory::AsArray() {
    auto array = MakeItem<KorJSONArray>();
    Attach(array);
    return array;
}

}  // namespace Korvel::Json
