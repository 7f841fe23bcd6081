#include "bubblesort-count.h"
#include "sortbeobachter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace sortbench;
using namespace sortcounter;

namespace {

// Pairs i < j with values[i] > values[j] among the first count entries, counted directly.
long long inversions(const std::vector<int>& values, int count) {
    long long result = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (values[static_cast<std::size_t>(i)] > values[static_cast<std::size_t>(j)]) {
                ++result;
            }
        }
    }
    return result;
}

struct CountCase {
    const char* name;
    std::vector<int> values;
    int count;
    int swaps;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblesortCount : public testing::TestWithParam<CountCase> {};

TEST_P(BubblesortCount, CountsOneCallOfSwapPerExchange) {
    std::vector<int> values = GetParam().values;
    const int before = swapped;
    bubblesort(values.data(), GetParam().count);
    EXPECT_EQ(swapped - before, GetParam().swaps);
    EXPECT_EQ(swapped - before, inversions(GetParam().values, GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BubblesortCount,
    testing::Values(CountCase{"Ascending", {1, 2, 3, 4, 5}, 5, 0},
                    CountCase{"Descending", {6, 5, 4, 3, 2, 1}, 6, 6 * 5 / 2},
                    CountCase{"ThreeOneTwo", {3, 1, 2}, 3, 2},
                    CountCase{"AllEqual", {4, 4, 4, 4}, 4, 0},
                    CountCase{"EqualNeighboursNeverExchanged", {2, 1, 1, 2}, 4, 2},
                    CountCase{"Negative", {0, -1, -2}, 3, 3},
                    CountCase{"CountSmallerThanValues", {3, 2, 1, 0}, 2, 1},
                    CountCase{"CountOne", {2, 1}, 1, 0}, CountCase{"CountZero", {2, 1}, 0, 0},
                    CountCase{"NegativeCount", {2, 1}, -1, 0}),
    testing::PrintToStringParamName());

TEST(BubblesortCount, SwapExchangesAndCountsItself) {
    int first = 1;
    int second = 2;
    const int before = swapped;
    swap(&first, &second);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(swapped, before + 1);
}

TEST(BubblesortCount, CountGrowsOverSeveralSortsAndIsNeverReset) {
    const int before = swapped;
    std::vector<int> first{2, 1};
    std::vector<int> second{3, 2, 1};
    bubblesort(first.data(), 2);
    bubblesort(second.data(), 3);
    EXPECT_EQ(swapped, before + 1 + 3);
}

TEST(BubblesortCount, FullDescendingArrayTakesCountTimesCountMinusOneHalvesSwaps) {
    std::vector<int> values(10000);
    for (int i = 0; i < 10000; ++i) {
        values[static_cast<std::size_t>(i)] = 10000 - i;
    }
    const int before = swapped;
    bubblesort(values.data(), 10000);
    EXPECT_EQ(swapped - before, 49995000);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 10000);
}

TEST(BubblesortCount, RandomArrayTakesOneSwapPerInversion) {
    std::srand(3);
    std::vector<int> values(3000);
    for (int& value : values) {
        value = std::rand() % 500; // with repeats
    }
    const long long expected = inversions(values, 3000);
    const int before = swapped;
    bubblesort(values.data(), 3000);
    EXPECT_EQ(swapped - before, expected);
}

// What --zaehlen reports as swaps is the figure sortcounter prints anyway.
TEST(BubblesortCount, WatchedSortCountsTheSameSwapsAsSwapItself) {
    std::vector<int> values{5, 1, 4, 2, 8, 0, 2};
    std::vector<int> plain = values;
    watch::plan zaehlen;
    zaehlen.count = true;
    sortLauf lauf(zaehlen, sortSuche{values.data(), 7});
    const int before = swapped;
    lauf([&](auto& beobachter) { bubblesort(values.data(), 7, beobachter); });
    EXPECT_EQ(swapped - before, lauf.counted().vertauschungen);
    EXPECT_EQ(lauf.counted().vertauschungen, inversions(plain, 7));
    EXPECT_EQ(lauf.counted().vergleiche, 7 * 6 / 2);
    bubblesort(plain.data(), 7);
    EXPECT_EQ(values, plain);
}

} // namespace
