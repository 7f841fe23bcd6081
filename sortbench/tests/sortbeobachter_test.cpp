#include "bubblesort-time.h"
#include "common/testing/capture.h"
#include "sortanzeige.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using namespace sortbench;
using namespace sorttimer;

namespace {

std::size_t linesStartingWith(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (text.compare(start, word.size(), word) == 0) {
            ++count;
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return count;
}

// Remembers every event the sort reports, to set beside what the run traced and counted.
struct Aufzeichnung {
    void durchlauf(int ebene, int anzahl) {
        text += "durchlauf " + std::to_string(ebene) + " " + std::to_string(anzahl) + "\n";
    }
    void vergleichen(int i, int j) { text += watch::traceLine("vergleichen", i + 1, j + 1); }
    void tauschen(int i, int j) { text += watch::traceLine("tauschen", i + 1, j + 1); }
    void durchlaufVorbei(int vergleiche, int vertauschungen) {
        text +=
            "vorbei " + std::to_string(vergleiche) + " " + std::to_string(vertauschungen) + "\n";
    }
    std::string text;
};

// The run with trace lines and counts, its trace as it was written.
struct GezaehlterLauf {
    watch::plan plan;
    std::string spur;
    sortZaehlung zaehlung;

    explicit GezaehlterLauf(std::vector<int>& values, bool mitSpur = true) {
        plan.trace = mitSpur;
        plan.count = true;
        sortLauf lauf(plan, sortSuche{values.data(), static_cast<int>(values.size())});
        spur = printedBy([&] {
            lauf([&](auto& beobachter) {
                bubblesort(values.data(), static_cast<int>(values.size()), beobachter);
            });
        });
        zaehlung = lauf.counted();
    }
};

TEST(SortBeobachtung, TracesThreeOneTwoStepByStepWithPositionsFromOne) {
    std::vector<int> values{3, 1, 2};
    std::vector<int> same = values;
    const GezaehlterLauf lauf(values);
    Aufzeichnung view;
    bubblesortWith<swap>(same.data(), 3, view);

    // Pass 1 compares both pairs and carries 3 to the end; pass 2 compares 1 and 2;
    // pass 3 sorts a single value and compares nothing.
    EXPECT_EQ(lauf.spur, "vergleichen 1 2\n"
                         "tauschen 1 2\n"
                         "vergleichen 2 3\n"
                         "tauschen 2 3\n"
                         "vergleichen 1 2\n");
    // Each pass that compared anything ends with its totals; the last call has none.
    EXPECT_EQ(view.text, "durchlauf 1 3\n"
                         "vergleichen 1 2\n"
                         "tauschen 1 2\n"
                         "vergleichen 2 3\n"
                         "tauschen 2 3\n"
                         "vorbei 2 2\n"
                         "durchlauf 2 2\n"
                         "vergleichen 1 2\n"
                         "vorbei 1 0\n"
                         "durchlauf 3 1\n");
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lauf.zaehlung.vergleiche, 3);
    EXPECT_EQ(lauf.zaehlung.vertauschungen, 2);
    EXPECT_EQ(lauf.zaehlung.durchlaeufe, 3);
}

struct CostCase {
    const char* name;
    std::vector<int> values;
    long long comparisons;
    long long swaps;
    long long passes;
};

void PrintTo(const CostCase& c, std::ostream* os) {
    *os << c.name;
}

class SortBeobachtungCounts : public testing::TestWithParam<CostCase> {};

// Comparisons are n(n-1)/2 whatever the order, swaps are the inversions, passes the calls
// of bubblesort (n of them, or the one call that finds nothing to sort); the trace shows
// one line per comparison and per swap.
TEST_P(SortBeobachtungCounts, CountsAgreeWithTheTraceAndWithTheFormula) {
    std::vector<int> values = GetParam().values;
    const GezaehlterLauf lauf(values);
    const std::string& text = lauf.spur;

    EXPECT_EQ(lauf.zaehlung.vergleiche, GetParam().comparisons);
    EXPECT_EQ(lauf.zaehlung.vertauschungen, GetParam().swaps);
    EXPECT_EQ(lauf.zaehlung.durchlaeufe, GetParam().passes);
    EXPECT_EQ(linesStartingWith(text, "vergleichen "),
              static_cast<std::size_t>(GetParam().comparisons));
    EXPECT_EQ(linesStartingWith(text, "tauschen "), static_cast<std::size_t>(GetParam().swaps));
}

// --zaehlen alone adds up each pass instead of each step: the same counts, the same order.
TEST_P(SortBeobachtungCounts, CountingWithoutTraceAddsUpToTheSameCounts) {
    std::vector<int> values = GetParam().values;
    std::vector<int> traced = values;
    const GezaehlterLauf lauf(values, false);
    const GezaehlterLauf mitSpur(traced);

    EXPECT_EQ(lauf.spur, "");
    EXPECT_EQ(lauf.zaehlung.vergleiche, GetParam().comparisons);
    EXPECT_EQ(lauf.zaehlung.vertauschungen, GetParam().swaps);
    EXPECT_EQ(lauf.zaehlung.durchlaeufe, GetParam().passes);
    EXPECT_EQ(values, traced);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

INSTANTIATE_TEST_SUITE_P(Inputs, SortBeobachtungCounts,
                         testing::Values(CostCase{"Empty", {}, 0, 0, 1},
                                         CostCase{"One", {4}, 0, 0, 1},
                                         CostCase{"Ascending", {1, 2, 3, 4, 5}, 10, 0, 5},
                                         CostCase{"Descending", {5, 4, 3, 2, 1}, 10, 10, 5},
                                         CostCase{"AllEqual", {7, 7, 7, 7}, 6, 0, 4},
                                         CostCase{"Repeats", {2, 9, 2, 0, 9, 2}, 15, 6, 6}),
                         testing::PrintToStringParamName());

TEST(SortBeobachtung, CountLinesAreExactDecimalNumbers) {
    sortZaehlung zaehlung;
    zaehlung.vergleiche = 49995000;
    zaehlung.vertauschungen = 0;
    zaehlung.durchlaeufe = 10000;
    std::string zeilen;
    for (const watch::count& c : zaehlungen(zaehlung)) {
        zeilen += watch::countText(c) + "\n";
    }
    EXPECT_EQ(zeilen, "Vergleiche: 49995000\n"
                      "Vertauschungen: 0\n"
                      "Durchlaeufe: 10000\n");
}

TEST(SortBeobachtung, WithoutTraceOnlyCounts) {
    std::vector<int> values{2, 1};
    const GezaehlterLauf lauf(values, false);
    EXPECT_EQ(lauf.spur, "");
    EXPECT_EQ(lauf.zaehlung.vergleiche, 1);
    EXPECT_EQ(lauf.zaehlung.vertauschungen, 1);
    EXPECT_EQ(values[0], 1);
}

} // namespace
