/*
 * Checks the counting bubblesort by how often it exchanges, first the classic sort and then the
 * variant that ends early. The counter swapped is shared by the tests and not set back between
 * them, so each reads it before its sort and judges the difference. Expected figures come from two
 * independent sources: inversions counts the wrongly ordered pairs of the input, and
 * fruehesEndeModell replays the early end with a plain loop. Tally records the events of a sort,
 * so that they can be compared with the model one figure at a time.
 */
#include "bubblesort-count.h"
#include "bubblesort.h"
#include "sortbeobachter.h"

#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace sortbench;
using namespace sortcounter;

namespace {

// Pairs i < j with values[i] > values[j] among the first count entries, counted directly.
long long inversions(const std::vector<int>& values, int count) {
    // Exchanging two neighbours in the wrong order removes exactly one such pair, so this number
    // is also the number of exchanges a bubblesort needs. Equal values are no pair. A count of 0
    // or less enters no loop and gives 0; a count above the size of values would read past its
    // end.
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

// The count is kept apart from the size of values, so that a case can sort just a front part or
// pass a negative count. The swaps are written by hand and check inversions as well as the sort.
struct CountCase {
    const char* name;
    std::vector<int> values;
    int count;
    int swaps;
};

// googletest finds this by the type of its argument, and PrintToStringParamName makes the test's
// name from what it writes. A name must therefore be unique in its suite and hold only letters,
// digits and underscores.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblesortCount : public testing::TestWithParam<CountCase> {};

TEST_P(BubblesortCount, CountsOneCallOfSwapPerExchange) {
    // A copy, because the sort works in place and the last check still needs the unsorted values.
    std::vector<int> values = GetParam().values;
    const int before = swapped;
    bubblesort(values.data(), GetParam().count);
    EXPECT_EQ(swapped - before, GetParam().swaps);
    EXPECT_EQ(swapped - before, inversions(GetParam().values, GetParam().count));
}

// ThreeOneTwo goes 3 1 2, 1 3 2, 1 2 3: two exchanges. In EqualNeighboursNeverExchanged the first
// 2 passes both ones, again two, and stops before the equal 2. CountSmallerThanValues sorts only 3
// and 2, which takes one exchange although the whole array would take six.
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

// One reading is taken before both sorts: 2 1 adds one exchange and 3 2 1 adds three, so a sort
// that set the counter back would show here.
TEST(BubblesortCount, CountGrowsOverSeveralSortsAndIsNeverReset) {
    const int before = swapped;
    std::vector<int> first{2, 1};
    std::vector<int> second{3, 2, 1};
    bubblesort(first.data(), 2);
    bubblesort(second.data(), 3);
    EXPECT_EQ(swapped, before + 1 + 3);
}

// In a descending array every pair is in the wrong order, the most exchanges this length can take:
// 10000 * 9999 / 2 = 49995000, which still fits a 32-bit int.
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
    // A fixed seed repeats the same values from run to run with one library. Another library may
    // draw others, so the expected number is computed and not written down.
    std::srand(3);
    std::vector<int> values(3000);
    for (int& value : values) {
        value = std::rand() % 500; // with repeats
    }
    // Counted before the sort, which works in place and would leave no inversions to count.
    const long long expected = inversions(values, 3000);
    const int before = swapped;
    bubblesort(values.data(), 3000);
    EXPECT_EQ(swapped - before, expected);
}

// What --zaehlen reports as swaps is the figure sortcounter prints anyway.
TEST(BubblesortCount, WatchedSortCountsTheSameSwapsAsSwapItself) {
    // The inversions by their left value are five for 5, one for 1, three for 4, one for the first
    // 2 and two for 8: 12 exchanges. The classic sort compares 6 + 5 + 4 + 3 + 2 + 1 = 21 times,
    // whatever the order of the values.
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
    // Sorted only now: the inversions above are those of the unsorted copy, and this sort calls
    // swap too, which would spoil the difference taken from before.
    bubblesort(plain.data(), 7);
    EXPECT_EQ(values, plain);
}

// ---- The early end -----------------------------------------------------------------------

// What a sort did, event by event.
struct Tally {
    long long aufrufe = 0;
    long long vergleiche = 0;
    long long tausche = 0;
    // Stays 0 when the sort goes down to a single value without a pass that exchanges nothing.
    int ruhigerDurchlauf = 0; // the pass the early end came after
    void durchlauf(int, int) { ++aufrufe; }
    void vergleichen(int, int) { ++vergleiche; }
    void tauschen(int, int) { ++tausche; }
    // Left empty: the steps of the pass are already counted one by one, and adding its totals
    // would count them twice.
    void durchlaufVorbei(int, int) {}
    void fertigOhneTausch(int durchlauf) { ruhigerDurchlauf = durchlauf; }
};

// The early-ending bubblesort as a learner writes it, with a loop: passes over a shrinking
// front until one exchanges nothing. Each pass is a call of the recursive sort, and so is
// the call that finds a single value left.
Tally fruehesEndeModell(std::vector<int> values) {
    Tally t;
    int count = static_cast<int>(values.size());
    for (;;) {
        // Counted before the size is looked at, so an empty input and a single value each give one
        // call and no comparison.
        ++t.aufrufe;
        if (count <= 1) {
            return t;
        }
        bool getauscht = false;
        for (int i = 0; i + 1 < count; ++i) {
            ++t.vergleiche;
            if (values[static_cast<std::size_t>(i)] > values[static_cast<std::size_t>(i + 1)]) {
                std::swap(values[static_cast<std::size_t>(i)],
                          values[static_cast<std::size_t>(i + 1)]);
                ++t.tausche;
                getauscht = true;
            }
        }
        if (!getauscht) {
            // Each call so far made one pass, so the number of calls is also the number of this
            // pass, counted from 1.
            t.ruhigerDurchlauf = static_cast<int>(t.aufrufe);
            return t;
        }
        // The pass has carried its largest value to the end of the front, so the next one can
        // leave that place out.
        --count;
    }
}

struct EarlyCase {
    const char* name;
    std::vector<int> values;
};

void PrintTo(const EarlyCase& c, std::ostream* os) {
    *os << c.name;
}

// The step may be negative: folge(10, 10, -1) gives 10 down to 1. With n = 0 the result is empty.
std::vector<int> folge(int n, int start, int schritt) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(start + i * schritt);
    }
    return v;
}

// Seeds on each call, so the values do not depend on what was drawn before. They lie between 0 and
// 49, so a long row is sure to hold repeats.
std::vector<int> zufaellig(int n, unsigned saat) {
    std::srand(saat);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(std::rand() % 50);
    }
    return v;
}

class BubblesortEarlyEnd : public testing::TestWithParam<EarlyCase> {};

TEST_P(BubblesortEarlyEnd, MakesTheModelsStepsSortsAndSwapsAsOftenAsTheClassic) {
    const std::vector<int>& start = GetParam().values;
    const int n = static_cast<int>(start.size());
    const Tally modell = fruehesEndeModell(start);
    std::vector<int> frueh = start;
    std::vector<int> klassisch = start;
    Tally gesehen;
    Tally klassischGesehen;
    const int vorher = swapped;
    bubblesortWith<swap, keineZaehlung, true>(frueh.data(), n, gesehen);
    // Has to come before the classic sort below, which calls the same swap and would add its own
    // exchanges to the difference.
    EXPECT_EQ(swapped - vorher, gesehen.tausche);
    bubblesortWith<swap>(klassisch.data(), n, klassischGesehen);
    EXPECT_EQ(frueh, klassisch);
    EXPECT_EQ(gesehen.aufrufe, modell.aufrufe);
    EXPECT_EQ(gesehen.vergleiche, modell.vergleiche);
    EXPECT_EQ(gesehen.tausche, modell.tausche);
    EXPECT_EQ(gesehen.ruhigerDurchlauf, modell.ruhigerDurchlauf);
    // The same exchanges, one per inversion, and never more comparisons.
    EXPECT_EQ(gesehen.tausche, inversions(start, n));
    EXPECT_LE(gesehen.vergleiche, klassischGesehen.vergleiche);
    // The classic sort has no early end to report, even where a pass of it exchanges nothing.
    EXPECT_EQ(klassischGesehen.ruhigerDurchlauf, 0);
}

// sortcounter's own sort of the variant, counted by pass totals (--zaehlen) and step by step
// (with a trace): the model's counts both ways, and swap called once per exchange.
TEST_P(BubblesortEarlyEnd, CountsOfTheProgramsSortAreTheModels) {
    const std::vector<int>& start = GetParam().values;
    const int n = static_cast<int>(start.size());
    const Tally modell = fruehesEndeModell(start);
    for (const bool schritte : {false, true}) {
        SCOPED_TRACE(schritte ? "step by step" : "by passes");
        // A fresh copy for each round: a second sort of the same array would find it sorted and
        // end after one pass.
        std::vector<int> werte = start;
        watch::plan plan;
        plan.count = true;
        plan.trace = schritte;
        sortLauf lauf(plan, sortSuche{werte.data(), n});
        const int vorher = swapped;
        // What printedBy returns is dropped, as only the counts and the order of the values are
        // judged here.
        printedBy([&] {
            lauf([&](auto& b) { bubblesort(werte.data(), n, b, sortVariante::fruehesEnde); });
        });
        EXPECT_EQ(swapped - vorher, modell.tausche);
        EXPECT_EQ(lauf.counted().vergleiche, modell.vergleiche);
        EXPECT_EQ(lauf.counted().vertauschungen, modell.tausche);
        EXPECT_EQ(lauf.counted().durchlaeufe, modell.aufrufe);
        EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    }
}

// SmallestLast gains nothing from the early end: the 1 moves one place per pass, which makes 5
// calls, 10 comparisons and no quiet pass. LargestFirst gains much: pass 1 carries the 5 to the
// end with 4 exchanges, pass 2 compares 3 times and exchanges nothing, so it ends after 2 calls
// and 7 comparisons.
INSTANTIATE_TEST_SUITE_P(Inputs, BubblesortEarlyEnd,
                         testing::Values(EarlyCase{"Empty", {}}, EarlyCase{"One", {7}},
                                         EarlyCase{"AscendingTen", folge(10, 1, 1)},
                                         EarlyCase{"DescendingTen", folge(10, 10, -1)},
                                         EarlyCase{"AllEqual", {4, 4, 4, 4}},
                                         EarlyCase{"SmallestLast", {2, 3, 4, 5, 1}},
                                         EarlyCase{"LargestFirst", {5, 1, 2, 3, 4}},
                                         EarlyCase{"RandomThirty", zufaellig(30, 1)},
                                         EarlyCase{"RandomTwoThousand", zufaellig(2000, 2)}),
                         testing::PrintToStringParamName());

// Ascending input takes one pass of n - 1 comparisons; descending input every pass, as the
// classic does, the last exchange coming in the pass of two values.
TEST(BubblesortEarlyEnd, TakesOnePassOnAscendingAndEveryPassOnDescendingInput) {
    std::vector<int> steigend = folge(100, 1, 1);
    Tally einmal;
    bubblesortWith<swap, keineZaehlung, true>(steigend.data(), 100, einmal);
    EXPECT_EQ(einmal.aufrufe, 1);
    EXPECT_EQ(einmal.vergleiche, 99);
    EXPECT_EQ(einmal.ruhigerDurchlauf, 1);
    std::vector<int> fallend = folge(100, 100, -1);
    Tally jedes;
    bubblesortWith<swap, keineZaehlung, true>(fallend.data(), 100, jedes);
    // 99 passes, of 100 down to 2 values, and the call that finds a single value left. The
    // comparisons add up to 99 + 98 + ... + 1 = 4950.
    EXPECT_EQ(jedes.aufrufe, 100);
    EXPECT_EQ(jedes.vergleiche, 100 * 99 / 2);
    EXPECT_EQ(jedes.ruhigerDurchlauf, 0);
}

} // namespace
