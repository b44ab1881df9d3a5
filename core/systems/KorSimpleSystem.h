#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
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

    void Execute() override {
        if (_exactWalk != nullptr) {
            _exactWalk(*this);
        } else {
            WalkNodes(*this);
        }
    }

    virtual void UpdateNode(Components*...) {}

    /// Tells the system it was made as exactly a `Self` (the scenario's `Add<Self>` does),
    /// so `Execute` calls `Self::UpdateNode` directly, inlined where the compiler can,
    /// rather than through the virtual table. Without it every call is virtual.
    template <class Self>
    void UseExactType() {
        static_assert(std::is_base_of_v<KorSimpleSystem, Self>);
        if constexpr (requires(Self& aSelf, Components*... aComponents) {
                          aSelf.Self::UpdateNode(aComponents...);
                      }) {
            _exactWalk = [](KorSimpleSystem& aSystem) {
                aSystem.Walk([&aSystem](Components*... aComponents) {
                    static_cast<Self&>(aSystem).Self::UpdateNode(aComponents...);
                });
            };
        }
    }

protected:
    /// The walk of `Execute`, calling `aSelf.UpdateNode`. A `final` system that overrides
    /// `Execute` with `WalkNodes(*this)` has its `UpdateNode` called directly (inlined)
    /// rather than through the virtual table.
    template <class Self>
    void WalkNodes(Self& aSelf) {
        Walk([&aSelf](Components*... aComponents) { aSelf.UpdateNode(aComponents...); });
    }

    std::shared_ptr<KorNodeList<Node>> _nodes;

private:
    // Visits the nodes' components from the list's dense copies, prefetching the
    // components of the nodes a few places ahead (a null slot's prefetch is harmless).
    template <class Update>
    void Walk(Update&& aUpdate) {
        if (_nodes) {
            _nodes->WalkCopiesBackward(
                [&aUpdate](const typename Node::Walked& aNode) {
                    std::apply(aUpdate, aNode.components);
                },
                [](const typename Node::Walked& aNode) {
                    std::apply([](auto*... aComponent) { (__builtin_prefetch(aComponent), ...); },
                               aNode.components);
                });
        }
    }

    void (*_exactWalk)(KorSimpleSystem&) = nullptr;
};

}  // namespace Korvel::Core
