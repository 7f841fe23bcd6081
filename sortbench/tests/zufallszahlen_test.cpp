/*
 * Checks numgen's number file in two ways: character by character against rand's own sequence, and
 * through readValue and readValues. The expected values come from randFolge and the file from
 * schreibeZufallszahlen; both draw on the one generator of the process, so each side seeds it with
 * 1 just before drawing. The last test writes shorter files and compares them with the start of
 * the same sequence.
 */
#include "common/testing/scratch.h"
#include "numberfile.h"
#include "zufallszahlen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace numgen;
using namespace sortbench;

namespace {

// The values numgen draws: rand's sequence without a seed, which is the one after seed 1.
std::vector<int> randFolge() {
    std::srand(1);
    std::vector<int> werte;
    for (int i = 0; i < zahlenAnzahl; ++i) {
        werte.push_back(std::rand());
    }
    return werte;
}

class Zufallszahlen : public testing::Test {
  protected:
    // Writes numgen's file in text mode, as numgen opens it, and gives it from its start.
    std::FILE* geschriebeneDatei() {
        if (datei_.get() == nullptr) {
            return nullptr;
        }
        std::srand(1); // as unseeded, whatever an earlier test drew
        schreibeZufallszahlen(datei_);
        // Between writing and reading the same stream C demands a repositioning; it also takes the
        // reader back to the count line.
        std::rewind(datei_);
        return datei_;
    }

    // Splits at each newline, so an empty line gives an empty string. Text left after the last
    // newline still becomes a line, but then mitZeilenende turns false: "3\n\n7" gives "3", "" and
    // "7" with false.
    static std::vector<std::string> zeilen(std::FILE* datei, bool& mitZeilenende) {
        std::vector<std::string> ergebnis;
        std::string zeile;
        mitZeilenende = true;
        for (int c = std::getc(datei); c != EOF; c = std::getc(datei)) {
            if (c == '\n') {
                ergebnis.push_back(zeile);
                zeile.clear();
            } else {
                zeile += static_cast<char>(c);
            }
        }
        if (!zeile.empty()) {
            ergebnis.push_back(zeile);
            mitZeilenende = false;
        }
        return ergebnis;
    }

  private:
    ScratchFile datei_{"", FileMode::text};
};

TEST_F(Zufallszahlen, FileIsCountLineEmptyLineAndOneRandValuePerLine) {
    std::FILE* datei = geschriebeneDatei();
    ASSERT_NE(datei, nullptr);
    bool mitZeilenende = false;
    const std::vector<std::string> inhalt = zeilen(datei, mitZeilenende);

    // The count line, the empty line and 10000 values.
    ASSERT_EQ(inhalt.size(), 10002u);
    EXPECT_TRUE(mitZeilenende);
    EXPECT_EQ(inhalt[0], "10000");
    EXPECT_EQ(inhalt[1], "");

    const std::vector<int> erwartet = randFolge();
    for (int i = 0; i < zahlenAnzahl; ++i) {
        // Value i stands two lines further down, after the count line and the empty line.
        const std::string& zeile = inhalt[static_cast<std::size_t>(i) + 2];
        // Plain decimal: digits only, no sign, blank or leading zero.
        ASSERT_FALSE(zeile.empty()) << "value line " << i;
        EXPECT_EQ(zeile.find_first_not_of("0123456789"), std::string::npos) << zeile;
        EXPECT_TRUE(zeile == "0" || zeile[0] != '0') << zeile;
        EXPECT_EQ(zeile, std::to_string(erwartet[static_cast<std::size_t>(i)])) << "value " << i;
        const long wert = std::strtol(zeile.c_str(), nullptr, 10);
        EXPECT_GE(wert, 0);
        EXPECT_LE(wert, RAND_MAX);
    }
}

TEST_F(Zufallszahlen, ReaderTakesTheCountAndAllValuesInOrder) {
    std::FILE* datei = geschriebeneDatei();
    ASSERT_NE(datei, nullptr);
    int anzahl = 0;
    EXPECT_EQ(readValue(datei, &anzahl), 1);
    EXPECT_EQ(anzahl, 10000);

    // The later comparison with randFolge covers the length too, so it needs maxValues to equal
    // zahlenAnzahl.
    std::vector<int> werte(maxValues);
    EXPECT_EQ(readValues(datei, werte.data(), maxValues), 10000);
    int mehr = 0;
    EXPECT_EQ(readValue(datei, &mehr), EOF) << "the file ends after the last value";

    EXPECT_EQ(werte, randFolge());
    EXPECT_EQ(usableCount(anzahl, 10000), 10000);
}

TEST_F(Zufallszahlen, SmallerFileHoldsTheFirstValuesOfTheSameSequence) {
    const std::vector<int> erwartet = randFolge();
    for (const int anzahl : {1, 5, 9999}) {
        SCOPED_TRACE(anzahl);
        ScratchFile datei("", FileMode::text);
        ASSERT_NE(datei.get(), nullptr);
        // randFolge and the round before have moved the generator on, so each file needs its own
        // fresh start.
        std::srand(1);
        schreibeZufallszahlen(datei, anzahl);
        std::rewind(datei);
        bool mitZeilenende = false;
        const std::vector<std::string> inhalt = zeilen(datei, mitZeilenende);

        ASSERT_EQ(inhalt.size(), static_cast<std::size_t>(anzahl) + 2);
        EXPECT_TRUE(mitZeilenende);
        EXPECT_EQ(inhalt[0], std::to_string(anzahl));
        EXPECT_EQ(inhalt[1], "");
        for (int i = 0; i < anzahl; ++i) {
            ASSERT_EQ(inhalt[static_cast<std::size_t>(i) + 2],
                      std::to_string(erwartet[static_cast<std::size_t>(i)]))
                << "value " << i;
        }
    }
}

} // namespace
