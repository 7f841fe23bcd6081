/*
 * Pins down the random numbers and the choice of distinct cells built on them. Fixed seeds make
 * each run repeat the same draws, so even the tests of even distribution cannot fail by chance.
 * Exact sequences guard reproducibility across platforms, while the counting tests guard against a
 * skewed bound or shuffle.
 */
#include "common/series/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <set>
#include <vector>

namespace {

// The numbers SplitMix64's authors' reference code gives for these seeds.
TEST(SeriesGenerator, GivesTheReferenceSequenceOfSplitMix64) {
    series::generator fromZero(0);
    EXPECT_EQ(fromZero.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(fromZero.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(fromZero.next(), 0x06C45D188009454FULL);
    series::generator example(1234567);
    for (const std::uint64_t expected :
         {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
          4593380528125082431ULL, 16408922859458223821ULL}) {
        EXPECT_EQ(example.next(), expected);
    }
}

TEST(SeriesGenerator, DrawsBelowTheBoundEachNumberAboutEquallyOften) {
    series::generator random(7);
    std::vector<int> counts(6, 0);
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const std::uint64_t r = random.below(6);
        // Asserted rather than expected, because r is the index into counts on the next line and 6
        // or more would lie outside it.
        ASSERT_LT(r, 6u);
        ++counts[r];
    }
    for (const int count : counts) {
        // Each number is expected 60000 / 6 = 10000 times, and a twentieth of that, 500, is
        // allowed either way.
        EXPECT_NEAR(count, draws / 6, draws / 6 / 20) << "a number drawn far too often or seldom";
    }
    EXPECT_EQ(random.below(1), 0u);
}

// Asks for k cells out of the n numbered 0 to n - 1. The cases include both ends, k = 0 and k = n.
struct PickCase {
    const char* name;
    std::int32_t k;
    std::int32_t n;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesPickDistinct : public testing::TestWithParam<PickCase> {};

TEST_P(SeriesPickDistinct, GivesKDifferentCellsOfN) {
    series::generator random(3);
    for (int round = 0; round < 100; ++round) {
        const std::vector<std::int32_t> cells =
            series::pickDistinct(GetParam().k, GetParam().n, random);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(GetParam().k));
        // A set drops repeats, so it has as many members as the vector only when the cells all
        // differ.
        EXPECT_EQ(std::set<std::int32_t>(cells.begin(), cells.end()).size(), cells.size());
        for (const std::int32_t cell : cells) {
            EXPECT_GE(cell, 0);
            EXPECT_LT(cell, GetParam().n);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeriesPickDistinct,
                         testing::Values(PickCase{"None", 0, 16}, PickCase{"One", 1, 16},
                                         PickCase{"Some", 5, 16}, PickCase{"All", 16, 16},
                                         PickCase{"OneOfOne", 1, 1}),
                         testing::PrintToStringParamName());

// Worked out apart from this code, from SplitMix64's numbers and the rule of the shuffle.
TEST(SeriesPickDistinct, PicksTheSameCellsForTheSameSeedEverywhere) {
    series::generator random(1);
    EXPECT_EQ(series::pickDistinct(4, 16, random), (std::vector<std::int32_t>{1, 5, 10, 6}));
    // The same generator carries on from its state after the first pick, so the second pick
    // differs. A fresh generator with seed 1 starts over and repeats the first one.
    EXPECT_EQ(series::pickDistinct(4, 16, random), (std::vector<std::int32_t>{9, 0, 1, 14}));
    series::generator again(1);
    EXPECT_EQ(series::pickDistinct(4, 16, again), (std::vector<std::int32_t>{1, 5, 10, 6}));
}

TEST(SeriesPickDistinct, PicksEveryCellAboutEquallyOften) {
    series::generator random(11);
    std::vector<int> counts(16, 0);
    constexpr int rounds = 16000;
    for (int round = 0; round < rounds; ++round) {
        for (const std::int32_t cell : series::pickDistinct(3, 16, random)) {
            ++counts[static_cast<std::size_t>(cell)];
        }
    }
    for (const int count : counts) {
        // 16000 rounds of 3 cells spread over 16 places give 3000 hits each, with a tenth, 300,
        // allowed either way.
        EXPECT_NEAR(count, rounds * 3 / 16, rounds * 3 / 16 / 10);
    }
}

TEST(SeriesPickDistinct, GivesAllCellsWhenAskedForMoreAndNoneOfNone) {
    series::generator random(5);
    // A request for 20 out of 16 is cut to 16. The pick comes in shuffled order, so it is sorted
    // before being compared with 0 to 15.
    std::vector<std::int32_t> cells = series::pickDistinct(20, 16, random);
    std::sort(cells.begin(), cells.end());
    std::vector<std::int32_t> all(16);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(cells, all);
    EXPECT_TRUE(series::pickDistinct(3, 0, random).empty());
}

} // namespace
