#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/engine/DeferredChanges.h"
#include "core/engine/Event.h"
#include "core/engine/OrderedList.h"

namespace Korvel::Core {

/// What a node list keeps beside each node of type T: `T::Walked` where T has one.
template <class T>
struct ListedCopyOf {
    using type = void;
};
template <class T>
    requires requires { typename T::Walked; }
struct ListedCopyOf<T> {
    using type = typename T::Walked;
};

/// The nodes of one node type, in insertion order, as published by its family.
///
/// Locking defers changes: `Add` and `Remove` made while locked are queued and replayed
/// in order by the unlock that brings the lock depth back to 0. The added event is
/// raised before a node enters the list, the removed event before it leaves, so a
/// removed-handler still finds the node in the list with its slots set.
template <class T>
class KorNodeList {
public:
    using NodeChangeDelegate = Delegate<void(T& aNode)>;
    enum class PendingChange { Add = 0, Remove = 1 };

    Event<T&> EventNodeAdded;
    Event<T&> EventNodeRemoved;

    KorNodeList() = default;
    KorNodeList(const KorNodeList&) = delete;
    KorNodeList& operator=(const KorNodeList&) = delete;

    [[nodiscard]] int Count() const { return _nodes.Count(); }
    [[nodiscard]] bool IsLocked() const { return _deferred.IsLocked(); }

    /// The node at `aIndex`; throws `std::out_of_range` outside 0 .. Count() - 1.
    [[nodiscard]] T& operator[](int aIndex) const { return *_nodes.AtChecked(aIndex); }
    [[nodiscard]] T& Item(int aIndex) const { return *_nodes.AtChecked(aIndex); }
    /// As `Item` without the range check, for walks that keep the index in range.
    [[nodiscard]] T& NodeAt(int aIndex) const { return *_nodes.At(aIndex); }

    /// Front-to-back iteration by index (`for (T& node : *list)`): each step reads the list
    /// again, so it must not be used to remove nodes while walking; walk backward for that.
    class Iterator {
    public:
        Iterator(const KorNodeList* aList, int aIndex) : _list(aList), _index(aIndex) {}
        T& operator*() const { return _list->NodeAt(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator!=(const Iterator& aOther) const {
            return std::min(_index, _list->Count()) != std::min(aOther._index, _list->Count());
        }

    private:
        const KorNodeList* _list;
        int _index;
    };
    [[nodiscard]] Iterator begin() const { return Iterator(this, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(this, Count()); }

    /// Calls `aVisit(T&)` for every node from the last to the first; the visit may
    /// unregister entities (the walk stays in range and skips none that remain before it).
    template <class Visit>
    void WalkBackward(Visit&& aVisit) const {
        _nodes.WalkBackward(std::forward<Visit>(aVisit));
    }
    /// As `WalkBackward`, calling `aAhead(const T&)` on nodes a few places before the one
    /// visited, to prefetch what the visit will read (see `OrderedList::WalkBackward`).
    template <class Visit, class Ahead>
    void WalkBackward(Visit&& aVisit, Ahead&& aAhead) const {
        _nodes.WalkBackward(std::forward<Visit>(aVisit), std::forward<Ahead>(aAhead));
    }
    /// As `WalkBackward`, visiting (`aVisit(const T::Walked&)`) the copies the list keeps
    /// beside its nodes. While the list is locked a pooled node may be refilled before the
    /// unlock replays its removal, so a locked list's walk copies the nodes as it goes.
    template <class Visit, class Ahead>
    void WalkCopiesBackward(Visit&& aVisit, Ahead&& aAhead) const
        requires(!std::is_void_v<typename ListedCopyOf<T>::type>)
    {
        using Copy = typename ListedCopyOf<T>::type;
        if (IsLocked()) {
            _nodes.WalkBackward([&aVisit](const T& aNode) { aVisit(Copy(aNode)); },
                                [&aAhead](const T& aNode) { aAhead(Copy(aNode)); });
        } else {
            _nodes.WalkCopiesBackward(std::forward<Visit>(aVisit), std::forward<Ahead>(aAhead));
        }
    }

    void Add(T& aNode) {
        if (IsLocked()) {
            _deferred.Queue({&aNode, PendingChange::Add});
            return;
        }
        if (EventNodeAdded.HasListeners()) {
            EventNodeAdded.Raise(aNode);
        }
        _nodes.PushBack(&aNode);
    }

    /// Removes the first occurrence of `aNode`. A node that is not in the list is
    /// ignored: no event, and `Count` stays as it is.
    void Remove(T& aNode) {
        if (IsLocked()) {
            _deferred.Queue({&aNode, PendingChange::Remove});
            return;
        }
        if (!_nodes.Contains(&aNode)) {
            return;
        }
        if (EventNodeRemoved.HasListeners()) {
            EventNodeRemoved.Raise(aNode);
        }
        _nodes.Remove(&aNode);
    }

    void Lock() { _deferred.Lock(); }
    /// The unlock that brings the depth to 0 replays the queued changes in order.
    void Unlock() {
        _deferred.Unlock([this](const std::pair<T*, PendingChange>& aChange) {
            if (aChange.second == PendingChange::Remove) {
                Remove(*aChange.first);
            } else {
                Add(*aChange.first);
            }
        });
    }

private:
    OrderedList<T, typename ListedCopyOf<T>::type> _nodes;
    DeferredChanges<std::pair<T*, PendingChange>> _deferred;
};

}  // namespace Korvel::Core
