/*
 * Checks that eingabeFolge gives the same values that schreibeZufallszahlen writes to a file, and
 * that it can give them sorted up or down. numgensWerte is the yardstick: it seeds rand, writes
 * the file, rewinds it and reads it back with readValue and readValues. A table at the end checks
 * which names eingabeArtAus turns into an order.
 */
#include "common/testing/scratch.h"
#include "eingabefolge.h"
#include "numberfile.h"
#include "zufallszahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace numgen;
using namespace sortbench;

namespace {

using sortbench::eingabeArt;
using sortbench::eingabeFolge;

// The values of numgen's file of that many values, read back by the sorters' reader.
std::vector<int> numgensWerte(int anzahl) {
    ScratchFile datei("", FileMode::text);
    std::srand(1); // as unseeded, whatever an earlier test drew
    schreibeZufallszahlen(datei, anzahl);
    // Writing left the position at the end, and C asks for a repositioning between writing and
    // reading the same stream.
    std::rewind(datei);
    int gezaehlt = 0;
    // Takes the count at the head of the file out of the way; otherwise it would be read as the
    // first value.
    readValue(datei, &gezaehlt);
    std::vector<int> werte(static_cast<std::size_t>(anzahl));
    // readValues fills the full-size vector first, then resize cuts it to the number read, so a
    // short file shows as a shorter vector.
    werte.resize(static_cast<std::size_t>(readValues(datei, werte.data(), anzahl)));
    return werte;
}

TEST(Eingabefolge, ZufallIsTheStartOfNumgensFile) {
    for (const int anzahl : {1, 10, 1000, zahlenAnzahl}) {
        SCOPED_TRACE(anzahl);
        EXPECT_EQ(eingabeFolge(anzahl, eingabeArt::zufall), numgensWerte(anzahl));
    }
}

TEST(Eingabefolge, GivesTheSameValuesWhateverRandDrewBefore) {
    const std::vector<int> zuerst = eingabeFolge(100, eingabeArt::zufall);
    // Moves rand to another state, so a sequence that went on from the current one would differ
    // from the first.
    std::srand(77);
    std::rand();
    EXPECT_EQ(eingabeFolge(100, eingabeArt::zufall), zuerst);
}

TEST(Eingabefolge, SortsTheSameValuesAscendingOrDescending) {
    std::vector<int> erwartet = numgensWerte(1000);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(eingabeFolge(1000, eingabeArt::aufsteigend), erwartet);
    std::reverse(erwartet.begin(), erwartet.end());
    EXPECT_EQ(eingabeFolge(1000, eingabeArt::absteigend), erwartet);
}

TEST(Eingabefolge, IsEmptyForNoValues) {
    EXPECT_TRUE(eingabeFolge(0, eingabeArt::zufall).empty());
    EXPECT_TRUE(eingabeFolge(-3, eingabeArt::absteigend).empty());
}

struct NameCase {
    const char* name;
    std::string text;
    // Holds nullopt when the text names no order, as for "Zufall" with its capital letter.
    std::optional<eingabeArt> art;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class EingabeArtAus : public testing::TestWithParam<NameCase> {};

TEST_P(EingabeArtAus, KnowsTheThreeNamesOnly) {
    EXPECT_EQ(sortbench::eingabeArtAus(GetParam().text), GetParam().art);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EingabeArtAus,
    testing::Values(NameCase{"Zufall", "zufall", eingabeArt::zufall},
                    NameCase{"Aufsteigend", "aufsteigend", eingabeArt::aufsteigend},
                    NameCase{"Absteigend", "absteigend", eingabeArt::absteigend},
                    NameCase{"CapitalLetter", "Zufall", std::nullopt},
                    NameCase{"Empty", "", std::nullopt},
                    NameCase{"Other", "sortiert", std::nullopt}),
    testing::PrintToStringParamName());

} // namespace
