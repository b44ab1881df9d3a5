/*
 * Checks KorSorter, a list of values that each carry a float index to sort by, in either
 * direction. Reading outside the list gives null, and changes aimed there leave it as it was.
 */
#include "core/systems/KorSorter.h"

#include <gtest/gtest.h>
#include <string>

using Korvel::Utils::KorSorter;
using Korvel::Utils::KorSorterOrder;

namespace {

std::string Order(const KorSorter<const char*>& aSorter) {
    std::string order;
    for (int i = 0; i < aSorter.Count(); ++i) {
        order += aSorter[i];
    }
    return order;
}

TEST(KorSorter, SortsBothWaysAndKeepsTiesInOrder) {
    KorSorter<const char*> sorter;
    sorter.Add("b", 2.0f);
    sorter.Add("a", 1.0f);
    sorter.Add("c", 3.0f);
    // Ties with "b" at 2. Both sorts are stable, so "b" stays ahead of "B" in descending order
    // too, which is therefore no mirror image of the ascending one.
    sorter.Add("B", 2.0f);
    sorter.Sort(KorSorterOrder::ASC);
    EXPECT_EQ(Order(sorter), "abBc");
    sorter.Sort(KorSorterOrder::DESC);
    EXPECT_EQ(Order(sorter), "cbBa");
    // Position 0 holds "c" after the descending sort. Its index drops from 3 to 0.5, which puts it
    // before "a" at 1.
    sorter.SetIndex(0, 0.5f);
    sorter.Sort(KorSorterOrder::ASC);
    EXPECT_EQ(Order(sorter), "cabB");
}

TEST(KorSorter, OutOfRangeIndexesAreIgnored) {
    int one = 1;
    int two = 2;
    KorSorter<int*> sorter;
    sorter.Add(&one, 1.0f);
    sorter.Add(&two, 2.0f);
    sorter.Add(&one, 3.0f);
    EXPECT_EQ(sorter.GetAt(5), nullptr);
    EXPECT_EQ(sorter[-1], nullptr);
    sorter.RemoveAt(7);
    sorter.SetIndex(-2, 9.0f);
    EXPECT_EQ(sorter.Count(), 3);

    EXPECT_TRUE(sorter.Contains(&two));
    sorter.Remove(&one);  // the first record only
    EXPECT_EQ(sorter.Count(), 2);
    EXPECT_EQ(sorter.GetAt(0), &two);
    EXPECT_EQ(sorter.GetAt(1), &one);
    sorter.RemoveAt(0);
    EXPECT_FALSE(sorter.Contains(&two));
    sorter.Clear();
    EXPECT_EQ(sorter.Count(), 0);
}

}  // namespace
