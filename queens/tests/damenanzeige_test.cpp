// The watched search: the same answer as the plain one, and the counts, the trace lines and
// the observer's events all telling the same story.
#include "damenanzeige.h"
#include "damenproblem.h"

#include "common/testing/capture.h"
#include "common/testing/trace_record.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace queens;

namespace {

// Writes down every event, in the trace's own words.
struct Mitschrift {
    long long aufrufe = 0;
    traceRecord schritte;
    void aufruf() { ++aufrufe; }
    void gesetzt(std::int32_t c, std::int32_t r) { schritte.add("setzen", r, c); }
    void genommen(std::int32_t c, std::int32_t r) { schritte.add("nehmen", r, c); }
};

struct Anfrage {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t anzahl;
};

void PrintTo(const Anfrage& a, std::ostream* os) {
    *os << a.name;
}

class WatchedPlacement : public testing::TestWithParam<Anfrage> {};

TEST_P(WatchedPlacement, AnswersAsThePlainSearchAndCountsEveryStep) {
    const Anfrage& a = GetParam();
    brett ohne = {};
    brett mit = {};
    brett gezaehlt = {};
    init(ohne, a.spalten, a.zeilen);
    init(mit, a.spalten, a.zeilen);
    init(gezaehlt, a.spalten, a.zeilen);

    const std::int32_t erwartet = dame(a.anzahl, ohne, a.spalten, a.zeilen);
    Mitschrift mitschrift;
    EXPECT_EQ(dame(a.anzahl, mit, a.spalten, a.zeilen, mitschrift), erwartet);
    EXPECT_EQ(std::memcmp(ohne, mit, sizeof(brett)), 0);

    watch::plan spurUndZaehlung;
    spurUndZaehlung.trace = true;
    spurUndZaehlung.count = true;
    watch::run<damenSuche> suche(spurUndZaehlung,
                                 damenSuche{gezaehlt, a.spalten, a.zeilen, a.anzahl});
    std::int32_t ergebnis = -1;
    const std::string spur = printedBy([&] {
        ergebnis = suche([&](auto& beobachter) {
            return dame(a.anzahl, gezaehlt, a.spalten, a.zeilen, beobachter);
        });
    });
    EXPECT_EQ(ergebnis, erwartet);

    const damenStand& stand = suche.counted();
    EXPECT_EQ(spur, mitschrift.schritte.text());
    EXPECT_EQ(stand.aufrufe, mitschrift.aufrufe);
    EXPECT_EQ(stand.gesetzt, mitschrift.schritte.count("setzen"));
    EXPECT_EQ(stand.genommen, mitschrift.schritte.count("nehmen"));
    // Every placement is followed by one call, and the first call has none before it.
    EXPECT_EQ(stand.aufrufe, stand.gesetzt + 1);
    EXPECT_EQ(stand.stehend, stand.gesetzt - stand.genommen);
    EXPECT_EQ(stand.stehend, erwartet == 1 ? std::max(a.anzahl, 0) : 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, WatchedPlacement,
                         testing::Values(Anfrage{"FourOnFourByFour", 4, 4, 4},
                                         Anfrage{"ThreeOnThreeByThreeImpossible", 3, 3, 3},
                                         Anfrage{"EightOnEightByEight", 8, 8, 8},
                                         Anfrage{"SevenOnSixBySixImpossible", 6, 6, 7},
                                         Anfrage{"TwoOnTwoByFive", 2, 5, 2},
                                         Anfrage{"NoQueens", 2, 3, 0}),
                         testing::PrintToStringParamName());

// The figures the transcript of 4 x 4 with 4 queens shows.
TEST(WatchedPlacementFigures, FourOnFourByFourTakesTwentyCallsAndStartsInTheCorner) {
    brett feld = {};
    Mitschrift mitschrift;
    ASSERT_EQ(dame(4, feld, 4, 4, mitschrift), 1);
    EXPECT_EQ(mitschrift.aufrufe, 20);
    EXPECT_EQ(mitschrift.schritte.count("setzen"), 19);
    EXPECT_EQ(mitschrift.schritte.count("nehmen"), 15);
    const std::vector<std::string> anfang(mitschrift.schritte.steps.begin(),
                                          mitschrift.schritte.steps.begin() + 5);
    EXPECT_EQ(anfang, (std::vector<std::string>{"setzen 1 1", "setzen 2 3", "setzen 4 2",
                                                "nehmen 4 2", "nehmen 2 3"}));
    EXPECT_EQ(mitschrift.schritte.steps.back(), "setzen 4 3");
}

TEST(WatchedPlacementFigures, CountsPrintOneALineInTheirOwnWords) {
    damenStand stand;
    stand.aufrufe = 20;
    stand.gesetzt = 19;
    stand.genommen = 15;
    EXPECT_EQ(printedBy([&] {
                  zaehlungAusgeben(stand, 3, nullptr);
                  zaehlungAusgeben(damenStand{}, 0, "Ohne Suche.");
              }),
              "Aufrufe von dame: 20\nDamen gesetzt: 19\nDamen genommen: 15\n"
              "Zeit der Suche: 3 ms\n"
              "Aufrufe von dame: 0\nDamen gesetzt: 0\nDamen genommen: 0\n"
              "Zeit der Suche: 0 ms\nOhne Suche.\n");
}

} // namespace
