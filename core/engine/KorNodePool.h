#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Korvel::Core {

/// Nodes of one node type kept for reuse, last in, first out. The pool owns every node
/// it ever created, in use or waiting; a returned node is not cleared.
///
/// Nodes are made in blocks (16 at first, doubling to 1,024), so nodes made one after
/// another sit together and a walk over them reads memory in order. A node never moves.
template <class T>
class KorNodePool {
public:
    KorNodePool() = default;
    KorNodePool(const KorNodePool&) = delete;
    KorNodePool& operator=(const KorNodePool&) = delete;

    [[nodiscard]] T& Get() {
        if (!_availList.empty()) {
            T* node = _availList.back();
            _availList.pop_back();
            return *node;
        }
        if (_usedInLast == _lastSize) {
            _lastSize = _blocks.empty() ? FIRST_BLOCK : std::min(_lastSize * 2, LAST_BLOCK);
            _blocks.push_back(std::make_unique<T[]>(_lastSize));
            _usedInLast = 0;
        }
        return _blocks.back()[_usedInLast++];
    }

    /// Returns a node this pool made.
    void Add(T& aNode) { _availList.push_back(&aNode); }

    [[nodiscard]] int AvailableCount() const { return static_cast<int>(_availList.size()); }

private:
    static constexpr std::size_t FIRST_BLOCK = 16;
    static constexpr std::size_t LAST_BLOCK = 1024;

    std::vector<T*> _availList;
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::size_t _lastSize = 0;
    std::size_t _usedInLast = 0;
};

}  // namespace Korvel::Core
