// The watched search: the same way as the plain one, and the counts, the trace lines and
// the observer's events all telling the same story.
#include "labyrinth.h"
#include "weganzeige.h"

#include "common/testing/trace_record.h"

#include "common/testing/capture.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace maze;

namespace {

// Writes down every event, in the trace's own words.
struct Mitschrift {
    long long aufrufe = 0;
    bool amZiel = false;
    traceRecord schritte;
    void aufruf() { ++aufrufe; }
    void betreten(std::int32_t x, std::int32_t y, std::int32_t) { schritte.add("betreten", y, x); }
    void freigegeben(std::int32_t x, std::int32_t y) { schritte.add("freigeben", y, x); }
    void gefunden() { amZiel = true; }
};

struct Labyrinth {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    const char* zellen; // row after row
};

void PrintTo(const Labyrinth& l, std::ostream* os) {
    *os << l.name;
}

void laden(gitter& lab, const Labyrinth& l) {
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            lab[y][x] = l.zellen[y * l.spalten + x] - '0';
        }
    }
}

std::int32_t wegZellen(const gitter& lab, const Labyrinth& l) {
    std::int32_t zahl = 0;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            zahl += lab[y][x] == weg ? 1 : 0;
        }
    }
    return zahl;
}

class WatchedWaySearch : public testing::TestWithParam<Labyrinth> {};

TEST_P(WatchedWaySearch, FindsThePlainSearchsWayAndCountsEveryStep) {
    const Labyrinth& l = GetParam();
    gitter ohne = {};
    gitter mit = {};
    gitter gezaehlt = {};
    laden(ohne, l);
    laden(mit, l);
    laden(gezaehlt, l);

    std::int32_t erwartet = -1;
    const std::string ausgabeOhne =
        printedBy([&] { erwartet = sucheWeg(ohne, l.spalten, l.zeilen, 0, 0); });
    Mitschrift mitschrift;
    std::int32_t ergebnis = -1;
    EXPECT_EQ(printedBy([&] { ergebnis = sucheWeg(mit, l.spalten, l.zeilen, 0, 0, mitschrift); }),
              ausgabeOhne);
    EXPECT_EQ(ergebnis, erwartet);
    EXPECT_EQ(std::memcmp(ohne, mit, sizeof(gitter)), 0);
    EXPECT_EQ(mitschrift.amZiel, erwartet == 1);

    watch::plan spurUndZaehlung;
    spurUndZaehlung.trace = true;
    spurUndZaehlung.count = true;
    watch::run<wegSuche> suche(spurUndZaehlung, wegSuche{gezaehlt, l.spalten, l.zeilen});
    const std::string ausgabe = printedBy([&] {
        ergebnis = suche([&](auto& beobachter) {
            return sucheWeg(gezaehlt, l.spalten, l.zeilen, 0, 0, beobachter);
        });
    });
    EXPECT_EQ(ergebnis, erwartet);

    // The trace lines come before the find and its drawing.
    EXPECT_EQ(ausgabe, mitschrift.schritte.text() + ausgabeOhne);
    const wegStand& stand = suche.counted();
    EXPECT_EQ(stand.aufrufe, mitschrift.aufrufe);
    EXPECT_EQ(stand.aufrufe, mitschrift.schritte.count("betreten"));
    EXPECT_EQ(stand.freigegeben, mitschrift.schritte.count("freigeben"));
    EXPECT_EQ(stand.laenge, stand.aufrufe - stand.freigegeben);
    EXPECT_EQ(stand.laenge, erwartet == 1 ? wegZellen(gezaehlt, l) : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, WatchedWaySearch,
    testing::Values(Labyrinth{"ThreeByThree", 3, 3, "010000110"},
                    Labyrinth{"DeadEndFirst", 3, 3, "000010110"},
                    Labyrinth{"Snake", 5, 4, "00001110000001110000"},
                    Labyrinth{"TwoByTwoFree", 2, 2, "0000"}, Labyrinth{"OneByOneWall", 1, 1, "1"},
                    Labyrinth{"ExitWalled", 3, 3, "000000001"},
                    Labyrinth{"OpenFiveByFiveExitCutOff", 5, 5, "0000000000000000000100010"}),
    testing::PrintToStringParamName());

// The figures the transcript of the maze with a dead end shows.
TEST(WatchedWaySearchFigures, DeadEndIsEnteredAndSetBackBeforeTheWayRight) {
    const Labyrinth l{"DeadEndFirst", 3, 3, "000010110"};
    gitter lab = {};
    laden(lab, l);
    Mitschrift mitschrift;
    std::int32_t ergebnis = 0;
    printedBy([&] { ergebnis = sucheWeg(lab, 3, 3, 0, 0, mitschrift); });
    ASSERT_EQ(ergebnis, 1);
    EXPECT_EQ(
        mitschrift.schritte.steps,
        (std::vector<std::string>{"betreten 1 1", "betreten 2 1", "freigeben 2 1", "betreten 1 2",
                                  "betreten 1 3", "betreten 2 3", "betreten 3 3"}));
}

TEST(WatchedWaySearchFigures, CountsPrintOneALineInTheirOwnWords) {
    wegStand stand;
    stand.aufrufe = 6;
    stand.freigegeben = 1;
    EXPECT_EQ(printedBy([&] {
                  zaehlungAusgeben(stand, 5, 2, nullptr);
                  zaehlungAusgeben(wegStand{}, 0, 0, "Ohne Suche.");
              }),
              "Aufrufe von sucheWeg: 6\nFelder freigegeben: 1\nLaenge des Weges: 5\n"
              "Zeit der Suche: 2 ms\n"
              "Aufrufe von sucheWeg: 0\nFelder freigegeben: 0\nLaenge des Weges: 0\n"
              "Zeit der Suche: 0 ms\nOhne Suche.\n");
}

} // namespace
