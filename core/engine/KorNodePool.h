#pragma once

#include <memory>
#include <vector>

namespace Korvel::Core {

/// Nodes of one node type kept for reuse, last in, first out. The pool owns every node
/// it ever created, in use or waiting; a returned node is not cleared.
template <class T>
class KorNodePool {
public:
    KorNodePool() = default;
    KorNodePool(const KorNodePool&) = delete;
    KorNodePool& operator=(const KorNodePool&) = delete;

    [[nodiscard]] T& Get() {
        if (_availList.empty()) {
            _owned.push_back(std::make_unique<T>());
            return *_owned.back();
        }
        T* node = _availList.back();
        _availList.pop_back();
        return *node;
    }

    /// Returns a node this pool made.
    void Add(T& aNode) { _availList.push_back(&aNode); }

    [[nodiscard]] int AvailableCount() const { return static_cast<int>(_availList.size()); }

private:
    std::vector<T*> _availList;
    std::vector<std::unique_ptr<T>> _owned;
};

}  // namespace Korvel::Core
