#pragma once

#include <memory>
#include <utility>

#include "core/engine/KorEngine.h"
#include "core/engine/KorNode.h"
#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"

namespace Korvel::Core {

template <class... Components>
class KorSimpleSystem;

/// A plain per-frame system; `Engine` and `Priority` are for the system's own use (the
/// framework neither sets nor reads them).
template <>
class KorSimpleSystem<> : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}

    [[nodiscard]] KorEngine* Engine() const { return _engine; }
    void Engine(KorEngine* aEngine) { _engine = aEngine; }
    [[nodiscard]] int Priority() const { return _priority; }
    void Priority(int aPriority) { _priority = aPriority; }

private:
    KorEngine* _engine = nullptr;
    int _priority = 0;
};

/// A system that calls `UpdateNode` for every node of `KorNode<Components...>` each
/// frame, with the node's components in slot order. The walk runs from the last node
/// down to the first, so `UpdateNode` may unregister the current entity (or others:
/// the index is kept in range) without a node being skipped.
template <class... Components>
class KorSimpleSystem : public KorSimpleSystem<> {
    static_assert(sizeof...(Components) >= 1 && sizeof...(Components) <= 6,
                  "a simple system walks nodes of one to six components");

public:
    using Node = KorNode<Components...>;

    void AddedToEngine() override { _nodes = KorEngine::GetNodes<Node>(); }
    void RemovedFromEngine() override {
        KorEngine::ReleaseNodes(_nodes);
        _nodes.reset();
    }

    void Execute() override { WalkNodes(*this); }

    virtual void UpdateNode(Components*...) {}

protected:
    /// The walk of `Execute`, calling `aSelf.UpdateNode`. A `final` system that overrides
    /// `Execute` with `WalkNodes(*this)` has its `UpdateNode` called directly (inlined)
    /// rather than through the virtual table.
    template <class Self>
    void WalkNodes(Self& aSelf) {
        if (_nodes) {
            _nodes->WalkBackward(
                [&aSelf](const Node& aNode) {
                    Call(aSelf, aNode, std::index_sequence_for<Components...>{});
                },
                [](const Node& aNode) {
                    Prefetch(aNode, std::index_sequence_for<Components...>{});
                });
        }
    }

    std::shared_ptr<KorNodeList<Node>> _nodes;

private:
    // The components a coming node's visit reads (prefetching a null slot is harmless).
    template <std::size_t... I>
    static void Prefetch(const Node& aNode, std::index_sequence<I...>) {
        (__builtin_prefetch(aNode.template Component<I>()), ...);
    }
    template <class Self, std::size_t... I>
    static void Call(Self& aSelf, const Node& aNode, std::index_sequence<I...>) {
        aSelf.UpdateNode(aNode.template Component<I>()...);
    }
};

}  // namespace Korvel::Core
