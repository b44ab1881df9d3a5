#include "framework/json/KorJSONTeardown.h"

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONObject.h"

namespace Korvel::Json::Detail {

void ReleaseChildren(std::vector<KorJSONItemPtr>&& aChildren) {
    // Nothing deep below: the plain destructors are fine.
    bool nested = false;
    for (const auto& child : aChildren) {
        const auto kind = child->Kind();
        if (kind == KorJSONKind::Object || kind == KorJSONKind::Array) {
            nested = true;
            break;
        }
    }
    if (!nested) {
        aChildren.clear();
        return;
    }
    // Containers about to die hand their children to this list first, so every
    // destructor below runs on an already empty container.
    static thread_local std::vector<KorJSONItemPtr>* pending = nullptr;
    if (pending != nullptr) {
        for (auto& child : aChildren) {
            pending->push_back(std::move(child));
        }
        aChildren.clear();
        return;
    }
    std::vector<KorJSONItemPtr> work = std::move(aChildren);
    pending = &work;
    while (!work.empty()) {
        KorJSONItemPtr item = std::move(work.back());
        work.pop_back();
        item = nullptr;  // may destroy a container, whose destructor feeds `work`
    }
    pending = nullptr;
}

}  // namespace Korvel::Json::Detail
