/*
 * Checks that the timed bubblesort sorts the front it is given and leaves the rest of the array
 * alone, on small cases and on full arrays. The last part runs two forms of a pass over the same
 * inputs, one observed step by step and one by its totals, and compares the written records of
 * their passes. Since each record holds the array as the pass left it, the two must agree after
 * every recorded pass and not just at the end. The exchanges reported are also held against the
 * inversions of the input.
 */
#include "bubblesort-time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace sorttimer;
using namespace sortbench;

namespace {

// The expected array is as long as values even where count is smaller, so the entries behind the
// sorted front are compared too.
struct SortCase {
    const char* name;
    std::vector<int> values;
    int count;
    std::vector<int> expected; // the whole array afterwards
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblesortTime : public testing::TestWithParam<SortCase> {};

TEST_P(BubblesortTime, SortsTheFirstCountEntriesAndNothingElse) {
    std::vector<int> values = GetParam().values;
    values.push_back(INT_MIN); // a sentinel the sort must never reach
    bubblesort(values.data(), GetParam().count);
    std::vector<int> expected = GetParam().expected;
    expected.push_back(INT_MIN);
    EXPECT_EQ(values, expected);
}

// IntLimits stops at INT_MIN + 1, which keeps the sentinel smaller than every value of the cases:
// a comparison one place too far would exchange it and show. CountSmallerThanValues sorts 5 4 3 to
// 3 4 5 and must leave 2 1 as they are.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BubblesortTime,
    testing::Values(SortCase{"ThreeOneTwo", {3, 1, 2}, 3, {1, 2, 3}},
                    SortCase{"Ascending", {1, 2, 3, 4}, 4, {1, 2, 3, 4}},
                    SortCase{"Descending", {6, 5, 4, 3, 2, 1}, 6, {1, 2, 3, 4, 5, 6}},
                    SortCase{"AllEqual", {7, 7, 7}, 3, {7, 7, 7}},
                    SortCase{"Repeats", {2, 9, 2, 0, 9, 2}, 6, {0, 2, 2, 2, 9, 9}},
                    SortCase{"SignedComparison", {3, -1, 0, -7, 2}, 5, {-7, -1, 0, 2, 3}},
                    SortCase{"IntLimits", {INT_MAX, 0, INT_MIN + 1}, 3, {INT_MIN + 1, 0, INT_MAX}},
                    SortCase{"CountSmallerThanValues", {5, 4, 3, 2, 1}, 3, {3, 4, 5, 2, 1}},
                    SortCase{"CountOneLeavesItAlone", {9, 1}, 1, {9, 1}},
                    SortCase{"CountZeroLeavesItAlone", {9, 1}, 0, {9, 1}},
                    SortCase{"NegativeCountLeavesItAlone", {9, 1}, -5, {9, 1}}),
    testing::PrintToStringParamName());

TEST(BubblesortTime, SwapExchangesTheTwoIntegers) {
    int first = -3;
    int second = 8;
    swap(&first, &second);
    EXPECT_EQ(first, 8);
    EXPECT_EQ(second, -3);
}

// A full array nests the recursion 10000 deep: it must fit the stack in every build.
TEST(BubblesortTime, SortsAFullArrayInDescendingOrder) {
    std::vector<int> values(10000);
    for (int i = 0; i < 10000; ++i) {
        values[static_cast<std::size_t>(i)] = 10000 - i;
    }
    bubblesort(values.data(), 10000);
    for (int i = 0; i < 10000; ++i) {
        // Ends the test at the first wrong place, where an EXPECT could report thousands of them.
        ASSERT_EQ(values[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST(BubblesortTime, SortsAFullArrayOfRandomValuesLikeTheLibrarySort) {
    std::srand(7);
    std::vector<int> values(10000);
    for (int& value : values) {
        // Moves the values to both sides of zero. The difference cannot overflow, as rand() lies
        // between 0 and RAND_MAX.
        value = std::rand() - RAND_MAX / 2;
    }
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    bubblesort(values.data(), 10000);
    EXPECT_EQ(values, expected);
}

} // namespace

// ---- The pass that carries the larger value, against the pass that exchanges ------------

// Writes down each pass: its depth and count, the comparisons and exchanges it made, and
// the array as the pass left it.
template <bool jedenSchritt>
struct Passes {
    // The flag makes two observer types from one template, so that the test can run the sort once
    // for each and compare what they wrote.
    static constexpr bool jederSchritt = jedenSchritt;
    // Must point to the very array being sorted, since it is read again at the end of each pass.
    const std::vector<int>* values;
    std::vector<std::string> passes;
    int ebene = 0;
    int anzahl = 0;

    // Depth and count are kept until the pass is over, because durchlaufVorbei is told only the
    // totals.
    void durchlauf(int e, int a) {
        ebene = e;
        anzahl = a;
    }
    void vergleichen(int, int) {}
    void tauschen(int, int) {}
    void durchlaufVorbei(int vergleiche, int vertauschungen) {
        // For 3 1 2 the first pass writes "1/3: 2 2 | 1 2 3" (depth 1, three values, two
        // comparisons, two exchanges) and the second "2/2: 1 0 | 1 2 3".
        std::string pass = std::to_string(ebene) + "/" + std::to_string(anzahl) + ": " +
                           std::to_string(vergleiche) + " " + std::to_string(vertauschungen) + " |";
        for (const int v : *values) {
            pass += " " + std::to_string(v);
        }
        passes.push_back(pass);
    }
};

// Lives outside the test because countExchanges is handed over as a template argument: a plain
// function, with no object to keep a sum in.
int exchangesSeen = 0;
void countExchanges(int exchanges) {
    exchangesSeen += exchanges;
}

TEST(BubblesortPasses, CarryingTheLargerValueMakesTheSamePassesAsExchanging) {
    std::vector<std::vector<int>> inputs{{},
                                         {5},
                                         {2, 1},
                                         {1, 2},
                                         {3, 1, 2},
                                         {7, 7, 7},
                                         {2, 9, 2, 0, 9, 2},
                                         {INT_MAX, 0, INT_MIN, -1, INT_MAX}};
    // Random rows of every length up to 40, with repeated values, and numgen's length.
    std::srand(34);
    // Starts at 0, so an empty row is among them. The values run from -5 to 4, so a row of more
    // than ten must repeat some.
    for (int n = 0; n <= 40; ++n) {
        std::vector<int> row;
        for (int i = 0; i < n; ++i) {
            row.push_back(std::rand() % 10 - 5);
        }
        inputs.push_back(row);
    }
    std::vector<int> lang;
    for (int i = 0; i < 500; ++i) {
        lang.push_back(std::rand());
    }
    inputs.push_back(lang);

    for (const std::vector<int>& input : inputs) {
        // Cut to 80 characters, so that the row of 500 values does not flood a failure message.
        SCOPED_TRACE(testing::PrintToString(input).substr(0, 80));
        const int count = static_cast<int>(input.size());
        std::vector<int> exchanging = input;
        std::vector<int> carrying = input;
        Passes<true> eachStep{&exchanging, {}};
        Passes<false> passesOnly{&carrying, {}};
        bubblesortWith<swap>(exchanging.data(), count, eachStep);
        // Set back for each input, as countExchanges only adds to it.
        exchangesSeen = 0;
        bubblesortWith<swap, countExchanges>(carrying.data(), count, passesOnly);
        EXPECT_EQ(passesOnly.passes, eachStep.passes);
        EXPECT_EQ(carrying, exchanging);
        // Counted on the input itself, which both sorts left alone by working on their copies.
        long long exchanges = 0;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                exchanges += input[i] > input[j] ? 1 : 0;
            }
        }
        EXPECT_EQ(exchangesSeen, exchanges);
    }
}
