#include "common/series/variants.h"

#include "common/options.h"
#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Gegeben {
    const char* name;
    const char* variante; // as written; empty: not given
    std::vector<int> laeufe;
    const char* titel;
    std::vector<std::string> kurven;
    const char* zeile; // the label of the first run
};

void PrintTo(const Gegeben& g, std::ostream* os) {
    *os << g.name;
}

class SeriesVariants : public testing::TestWithParam<Gegeben> {};

// A series runs the classic without --variante, names a single other variant in its title,
// and compares a list: a curve, a column and a label for each.
TEST_P(SeriesVariants, RunTheVariantsGivenAndNameThemWhereTheyAreCompared) {
    const Gegeben& g = GetParam();
    series::variants v{{"klassisch", "merken"}};
    v.given = g.variante;
    EXPECT_EQ(v.chosen(), g.laeufe);
    const series::chart kurve = v.about({"Labyrinth: Aufrufe je Feld", "Felder", "Aufrufe"});
    EXPECT_EQ(kurve.title, g.titel);
    EXPECT_EQ(kurve.curves, g.kurven);
    EXPECT_EQ(v.label("k = 1", g.laeufe[0]), g.zeile);
    const std::vector<series::cell> zellen = v.row({1, 2}, g.laeufe[0]);
    if (v.compared()) {
        ASSERT_EQ(zellen.size(), 3u);
        EXPECT_EQ(zellen[1].written(), v.names[static_cast<std::size_t>(g.laeufe[0])]);
    } else {
        EXPECT_EQ(zellen.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Given, SeriesVariants,
    testing::Values(Gegeben{"None", "", {0}, "Labyrinth: Aufrufe je Feld", {}, "k = 1"},
                    Gegeben{"Classic", "klassisch", {0}, "Labyrinth: Aufrufe je Feld", {}, "k = 1"},
                    Gegeben{
                        "Other", "merken", {1}, "Labyrinth (merken): Aufrufe je Feld", {}, "k = 1"},
                    Gegeben{"List",
                            "merken,klassisch",
                            {1, 0},
                            "Labyrinth: Aufrufe je Feld",
                            {"merken", "klassisch"},
                            "k = 1, merken"}),
    testing::PrintToStringParamName());

// A single run takes one variant; a list is a usage error there.
TEST(SeriesVariants, ASingleRunTakesOneAndRefusesAList) {
    commandLine line{"maze", "Test.", "Keine."};
    series::variants v{{"klassisch", "merken"}};
    v.given = "merken";
    int gewaehlt = -1;
    EXPECT_EQ(v.single(line, gewaehlt), std::nullopt);
    EXPECT_EQ(gewaehlt, 1);
    v.given = "klassisch,merken";
    std::optional<int> status;
    EXPECT_EQ(errorsPrintedBy([&] { status = v.single(line, gewaehlt); }),
              "maze: --variante: eine Liste gilt nur mit --reihe\nHilfe: maze --hilfe\n");
    EXPECT_EQ(status, usageError);
}

} // namespace
