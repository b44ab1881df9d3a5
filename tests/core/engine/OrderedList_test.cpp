#include "core/engine/OrderedList.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Item {
    int id = 0;
    Korvel::Core::ListHint _listHint;
};
using List = Korvel::Core::OrderedList<Item>;

std::vector<int> Ids(const List& aList) {
    std::vector<int> ids;
    for (int i = 0; i < aList.Count(); ++i) {
        ids.push_back(aList.At(i)->id);
    }
    return ids;
}

// Random adds and removes, checked step by step against a plain vector with eager erase.
TEST(OrderedList, BehavesLikeAVectorWithEagerErase) {
    std::vector<Item> items(300);
    for (int i = 0; i < 300; ++i) {
        items[i].id = i;
    }
    List list;
    List other;  // some items sit in two lists
    std::vector<Item*> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        Item* item = &items[random() % items.size()];
        const int action = static_cast<int>(random() % 10);
        if (action < 4) {
            list.PushBack(item);
            reference.push_back(item);
        } else if (action < 8) {
            const bool removed = list.Remove(item);
            const auto found = std::find(reference.begin(), reference.end(), item);
            EXPECT_EQ(removed, found != reference.end());
            if (found != reference.end()) {
                reference.erase(found);
            }
        } else if (action == 8) {
            if (other.Contains(item)) {
                other.Remove(item);
            } else {
                other.PushBack(item);
            }
        } else if (!reference.empty()) {
            const int index = static_cast<int>(random() % reference.size());
            ASSERT_EQ(list.At(index), reference[index]) << "step " << step;
        }
        ASSERT_EQ(list.Count(), static_cast<int>(reference.size()));
    }
    std::vector<int> expected;
    for (Item* item : reference) {
        expected.push_back(item->id);
    }
    EXPECT_EQ(Ids(list), expected);
}

TEST(OrderedList, RemovingInAnyOrderKeepsTheOrderOfTheRest) {
    std::vector<Item> items(10);
    List list;
    for (int i = 0; i < 10; ++i) {
        items[i].id = i;
        list.PushBack(&items[i]);
    }
    for (int id : {7, 0, 3, 9}) {
        EXPECT_TRUE(list.Remove(&items[id]));
    }
    EXPECT_FALSE(list.Remove(&items[3]));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 4, 5, 6, 8}));
    EXPECT_THROW((void)list.AtChecked(6), std::out_of_range);
    EXPECT_THROW((void)list.AtChecked(-1), std::out_of_range);
}

}  // namespace

namespace {

/// What a list that keeps copies copies of an item: its id, taken as it enters.
struct IdCopy {
    explicit IdCopy(const Item& aItem) : id(aItem.id) {}
    int id;
};
using CopyingList = Korvel::Core::OrderedList<Item, IdCopy>;

// The backward walks, each calling `aVisit(id)` and `aAhead(id)` from what it reads: the
// items themselves (of a list with or without copies), or the copies kept beside them.
template <class ListKind>
struct ItemWalk {
    using WalkedList = ListKind;
    template <class Visit, class Ahead>
    void operator()(const ListKind& aList, Visit&& aVisit, Ahead&& aAhead) const {
        aList.WalkBackward([&](Item& aItem) { aVisit(aItem.id); },
                           [&](const Item& aItem) { aAhead(aItem.id); });
    }
};
struct CopyWalk {
    using WalkedList = CopyingList;
    template <class Visit, class Ahead>
    void operator()(const CopyingList& aList, Visit&& aVisit, Ahead&& aAhead) const {
        aList.WalkCopiesBackward([&](const IdCopy& aCopy) { aVisit(aCopy.id); },
                                 [&](const IdCopy& aCopy) { aAhead(aCopy.id); });
    }
};

template <class Walk>
class OrderedListWalk : public testing::Test {};
using Walks = testing::Types<ItemWalk<List>, ItemWalk<CopyingList>, CopyWalk>;
TYPED_TEST_SUITE(OrderedListWalk, Walks);

// A backward walk whose visits remove and add items sees the same sequence as an indexed
// backward loop over a vector with eager erase (the copies follow their items through
// every squeeze).
TYPED_TEST(OrderedListWalk, MatchesAnIndexedLoop) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::vector<Item> items(64);
        typename TypeParam::WalkedList list;
        std::vector<Item*> reference;
        for (int i = 0; i < 40; ++i) {
            items[i].id = i;
            list.PushBack(&items[i]);
            reference.push_back(&items[i]);
        }
        for (int i = 40; i < 64; ++i) {
            items[i].id = i;
        }
        // The same decisions for both walks: a script of changes per visit.
        std::mt19937 random(seed);
        std::vector<std::vector<int>> script(200);
        for (auto& changes : script) {
            const int count = static_cast<int>(random() % 3);
            for (int c = 0; c < count; ++c) {
                changes.push_back(static_cast<int>(random() % 64));
            }
        }
        std::vector<int> walked;
        std::size_t visit = 0;
        TypeParam()(
            list,
            [&](int aId) {
                walked.push_back(aId);
                for (int id : script[visit++ % script.size()]) {
                    if (!list.Remove(&items[id]) && id >= 40) {
                        list.PushBack(&items[id]);
                    }
                }
            },
            // What the walk hands ahead is always in the list at that moment.
            [&](int aId) { ASSERT_TRUE(list.Contains(&items[aId])); });
        std::vector<int> expected;
        visit = 0;
        for (int i = static_cast<int>(reference.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(reference.size())) {
                continue;
            }
            expected.push_back(reference[i]->id);
            for (int id : script[visit++ % script.size()]) {
                const auto found = std::find(reference.begin(), reference.end(), &items[id]);
                if (found != reference.end()) {
                    reference.erase(found);
                } else if (id >= 40) {
                    reference.push_back(&items[id]);
                }
            }
        }
        EXPECT_EQ(walked, expected) << "seed " << seed;
        EXPECT_EQ(list.Count(), static_cast<int>(reference.size()));
    }
}

// On an unchanged list the walk hands ahead each item `AHEAD` visits before its own.
TYPED_TEST(OrderedListWalk, HandsAheadTheItemsToCome) {
    for (int size : {0, 1, List::AHEAD, List::AHEAD + 1, 3 * List::AHEAD + 2}) {
        SCOPED_TRACE(size);
        std::vector<Item> items(static_cast<std::size_t>(size));
        typename TypeParam::WalkedList list;
        for (int i = 0; i < size; ++i) {
            items[i].id = i;
            list.PushBack(&items[i]);
        }
        std::vector<int> visited;
        std::vector<int> ahead;
        TypeParam()(
            list, [&](int aId) { visited.push_back(aId); },
            [&](int aId) {
                ASSERT_EQ(aId + List::AHEAD, size - 1 - static_cast<int>(visited.size()));
                ahead.push_back(aId);
            });
        std::vector<int> expected;
        for (int i = size - 1; i >= 0; --i) {
            expected.push_back(i);
        }
        EXPECT_EQ(visited, expected);
        expected.erase(expected.begin(), expected.begin() + std::min(size, List::AHEAD));
        EXPECT_EQ(ahead, expected);
    }
}

}  // namespace
