/*
 * Checks zaehleInversionen, which counts the pairs of entries in the wrong order, against two
 * independent figures: paareAbzaehlen compares every pair, and tauschZahl sorts a copy with the
 * counting bubblesort. The second works because each exchange of unequal neighbours removes
 * exactly one inversion. Fixed arrays are checked against the pair count, random arrays and the
 * sequences of eingabeFolge against both, and a full descending array against the formula alone.
 */
#include "bubblesort-count.h"
#include "eingabefolge.h"
#include "inversionen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

using namespace sortbench;
using namespace sortcounter;

namespace {

using sortbench::zaehleInversionen;

// Every pair i < j with values[i] > values[j], looked at one by one.
std::int64_t paareAbzaehlen(const std::vector<int>& werte) {
    std::int64_t anzahl = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        for (std::size_t j = i + 1; j < werte.size(); ++j) {
            anzahl += werte[i] > werte[j] ? 1 : 0;
        }
    }
    return anzahl;
}

// sortcounter's own count: the exchanges its bubblesort makes on a copy.
std::int64_t tauschZahl(std::vector<int> werte) {
    // swapped carries over from earlier sorts, so only the difference belongs to this one.
    const int vorher = swapped;
    bubblesort(werte.data(), static_cast<int>(werte.size()));
    return swapped - vorher;
}

struct InversionCase {
    const char* name;
    std::vector<int> werte;
    std::int64_t inversionen;
};

void PrintTo(const InversionCase& c, std::ostream* os) {
    *os << c.name;
}

class Inversionen : public testing::TestWithParam<InversionCase> {};

TEST_P(Inversionen, CountsThePairsInTheWrongOrder) {
    const std::vector<int> werte = GetParam().werte;
    EXPECT_EQ(zaehleInversionen(werte.data(), static_cast<int>(werte.size())),
              GetParam().inversionen);
    EXPECT_EQ(paareAbzaehlen(werte), GetParam().inversionen);
    EXPECT_EQ(werte, GetParam().werte) << "the values were changed";
}

// Extremes has 4 inversions: INT_MAX is greater than the three values after it, and 0 is greater
// than the last INT_MIN. Comparing by subtraction would overflow on these values.
INSTANTIATE_TEST_SUITE_P(
    Arrays, Inversionen,
    testing::Values(InversionCase{"Empty", {}, 0}, InversionCase{"One", {5}, 0},
                    InversionCase{"Ascending", {1, 2, 3, 4, 5}, 0},
                    InversionCase{"Descending", {6, 5, 4, 3, 2, 1}, 15},
                    InversionCase{"ThreeOneTwo", {3, 1, 2}, 2},
                    InversionCase{"AllEqual", {4, 4, 4, 4}, 0},
                    InversionCase{"EqualValuesAreNoInversion", {2, 1, 1, 2}, 2},
                    InversionCase{"Negative", {0, -1, -2}, 3},
                    InversionCase{"Extremes", {INT_MAX, INT_MIN, 0, INT_MIN}, 4}),
    testing::PrintToStringParamName());

TEST(Inversionen, CountsNothingForACountOfOneOrLess) {
    const int werte[] = {3, 2, 1};
    EXPECT_EQ(zaehleInversionen(werte, 1), 0);
    EXPECT_EQ(zaehleInversionen(werte, 0), 0);
    EXPECT_EQ(zaehleInversionen(werte, -4), 0);
    // Only 3 and 2 are within the count, so the 1 adds nothing.
    EXPECT_EQ(zaehleInversionen(werte, 2), 1);
}

// Random small arrays, with many repeated values, against the count of every pair and
// against the exchanges of sortcounter's bubblesort.
TEST(Inversionen, AgreeWithEveryPairAndWithTheSwapsOfTheBubblesort) {
    // The standard fixes the sequence of mt19937 for a given seed, so a failing round comes back
    // under the same number.
    std::mt19937 zufall(2024);
    for (int runde = 0; runde < 500; ++runde) {
        std::vector<int> werte(zufall() % 40);
        const unsigned bereich = 1 + zufall() % 20;
        for (int& w : werte) {
            // Values run from -5 to at most 14. The cast comes before the subtraction, which would
            // wrap around in unsigned arithmetic.
            w = static_cast<int>(zufall() % bereich) - 5;
        }
        const std::int64_t inversionen =
            zaehleInversionen(werte.data(), static_cast<int>(werte.size()));
        ASSERT_EQ(inversionen, paareAbzaehlen(werte)) << "round " << runde;
        ASSERT_EQ(inversionen, tauschZahl(werte)) << "round " << runde;
    }
}

// The inputs of sortcounter's series: the swaps equal the inversions in each order.
TEST(Inversionen, EqualTheSwapsOnNumgensValuesInEachOrder) {
    using sortbench::eingabeArt;
    constexpr int anzahl = 2000;
    for (const eingabeArt art :
         {eingabeArt::zufall, eingabeArt::aufsteigend, eingabeArt::absteigend}) {
        const std::vector<int> werte = sortbench::eingabeFolge(anzahl, art);
        const std::int64_t inversionen = zaehleInversionen(werte.data(), anzahl);
        EXPECT_EQ(inversionen, paareAbzaehlen(werte));
        EXPECT_EQ(inversionen, tauschZahl(werte));
        // Only the ascending order has a figure known beforehand; in the descending one equal
        // values would keep the count below 2000 * 1999 / 2.
        if (art == eingabeArt::aufsteigend) {
            EXPECT_EQ(inversionen, 0);
        }
    }
}

TEST(Inversionen, CountAFullDescendingArrayWithoutOverflow) {
    std::vector<int> werte(10000);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // Counts down from 10000 to 1, so each of the 49995000 pairs is an inversion.
        werte[i] = static_cast<int>(werte.size() - i);
    }
    EXPECT_EQ(zaehleInversionen(werte.data(), 10000), std::int64_t{10000} * 9999 / 2);
}

} // namespace
