/*
 * Checks reading a maze whose size comes from the file's own lines, where the returned text is
 * empty on success and otherwise gives the reason for refusal. Each case reads into a grid
 * prefilled with a marker value and compares the whole grid, so a write outside the maze, or one
 * made before a refusal, is noticed. One table of cases covers results and messages, a second how
 * far a hopeless file is read, and a fixture with its own directory covers opening by name.
 * Throughout, n is the number of columns and m the number of rows.
 */
#include "common/testing/scratch.h"
#include "labyrinthdatei.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace maze;

namespace {

// No digit converts to 42, so an untouched cell cannot be mistaken for one that was read.
constexpr std::int32_t markiert = 42; // cells that nothing may touch

struct Gitter {
    Gitter() {
        for (auto& zeile : lab) {
            for (auto& z : zeile) {
                z = markiert;
            }
        }
    }
    // Rows of digits in the top-left corner; every other cell stays marked.
    explicit Gitter(const std::vector<std::string>& zeilen) : Gitter() {
        // Nothing checks bounds here: a case may hold at most maxBoardSize rows of at most
        // maxBoardSize digits.
        for (std::size_t y = 0; y < zeilen.size(); ++y) {
            for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
                lab[y][x] = zeilen[y][x] - '0';
            }
        }
    }
    // Compares the whole grid, not just the cells in use, so that stray writes beyond the maze
    // count as a difference.
    bool operator==(const Gitter& anderes) const {
        for (int y = 0; y < maxBoardSize; ++y) {
            for (int x = 0; x < maxBoardSize; ++x) {
                if (lab[y][x] != anderes.lab[y][x]) {
                    return false;
                }
            }
        }
        return true;
    }
    gitter lab;
};

struct DateiFall {
    const char* name;
    std::string inhalt;
    std::string grund;               // empty when taken
    // Must hold at least one row when grund is empty, because the test then reads zeilen[0].
    std::vector<std::string> zeilen; // the maze when taken
};

// PrintToStringParamName builds the test names from this output, so each name must be unique
// within its suite and consist of letters, digits or underscores.
void PrintTo(const DateiFall& fall, std::ostream* os) {
    *os << fall.name;
}

// Three rows of four, not a square, so that swapped n and m are noticed.
const std::vector<std::string> dreiMalVier = {"0100", "0001", "1100"};

// Every line gets its line end, the last one too: 50 times "0101" gives 250 characters.
std::string zeilenMal(int anzahl, const std::string& zeile) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += zeile + "\n";
    }
    return text;
}

class LeseLabyrinthDatei : public testing::TestWithParam<DateiFall> {};

TEST_P(LeseLabyrinthDatei, TakesTheSizeFromTheLinesOrSaysWhyNot) {
    const DateiFall& fall = GetParam();
    ScratchFile datei(fall.inhalt);
    Gitter g;
    // No accepted maze has a size of -1, so a refusal that still stored a size would show.
    std::int32_t n = -1;
    std::int32_t m = -1;
    EXPECT_EQ(maze::leseLabyrinthDatei(datei, g.lab, n, m), fall.grund);
    if (fall.grund.empty()) {
        EXPECT_EQ(m, static_cast<std::int32_t>(fall.zeilen.size()));
        EXPECT_EQ(n, static_cast<std::int32_t>(fall.zeilen[0].size()));
        EXPECT_TRUE(g == Gitter(fall.zeilen)) << "only the cells in use change";
    } else {
        EXPECT_EQ(n, -1);
        EXPECT_EQ(m, -1);
        EXPECT_TRUE(g == Gitter()) << "a refused file changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeseLabyrinthDatei,
    testing::Values(
        DateiFall{"ThreeLines", "0100\n0001\n1100\n", "", dreiMalVier},
        DateiFall{"CarriageReturns", "0100\r\n0001\r\n1100\r\n", "", dreiMalVier},
        DateiFall{"LastLineWithoutEnd", "0100\n0001\n1100", "", dreiMalVier},
        DateiFall{"EmptyLinesAtTheEnd", "0100\n0001\n1100\n\n\r\n\n", "", dreiMalVier},
        DateiFall{"OneCell", "1\n", "", {"1"}},
        DateiFall{"Largest", zeilenMal(50, std::string(50, '0')), "",
                  std::vector<std::string>(50, std::string(50, '0'))},
        DateiFall{"LinesDiffer", "0100\n0001\n11000\n", "Zeile 3 hat 5 Zeichen, Zeile 1 hat 4", {}},
        DateiFall{"EmptyLineBetween", "0100\n\n0001\n", "Zeile 2 hat 0 Zeichen, Zeile 1 hat 4", {}},
        DateiFall{"OtherDigit", "0100\n0021\n", "Zeile 2, Spalte 3: \"2\" ist weder 0 noch 1", {}},
        DateiFall{
            "Blank", "0100\n00 1\n", "Zeile 2, Spalte 3: ein Leerzeichen ist weder 0 noch 1", {}},
        DateiFall{"TrailingBlank",
                  "0100 \n",
                  "Zeile 1, Spalte 5: ein Leerzeichen ist weder 0 noch 1",
                  {}},
        DateiFall{"Tab", "\t0100\n", "Zeile 1, Spalte 1: ein Tabulator ist weder 0 noch 1", {}},
        DateiFall{"Delete",
                  "01\x7f"
                  "10\n",
                  "Zeile 1, Spalte 3: das Zeichen mit dem Code 127 ist weder 0 noch 1",
                  {}},
        DateiFall{"LoneCarriageReturn",
                  "01\r10\n",
                  "Zeile 1, Spalte 3: das Zeichen mit dem Code 13 ist weder 0 noch 1",
                  {}},
        DateiFall{"Empty", "", "die Datei enthaelt kein Feld", {}},
        DateiFall{"OnlyLineEnds", "\n\r\n\n", "Zeile 1 ist leer", {}},
        DateiFall{"EmptyFirstLine", "\n0100\n0001\n", "Zeile 1 ist leer", {}},
        DateiFall{
            "TooManyColumns", std::string(51, '1') + "\n", "Zeile 1 hat mehr als 50 Felder", {}},
        DateiFall{"TooManyRows", zeilenMal(51, "01"), "mehr als 50 Zeilen", {}},
        DateiFall{"TooManyRowsOfOneField", zeilenMal(51, "1"), "mehr als 50 Zeilen", {}}),
    testing::PrintToStringParamName());

struct AbbruchFall {
    const char* name;
    std::string anfang; // after it the file can no longer be a maze
    std::string grund;
};

void PrintTo(const AbbruchFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LeseLabyrinthDateiAbbruch : public testing::TestWithParam<AbbruchFall> {};

// A megabyte of lines follows what rules the file out; the reading stops before them, at
// most after the rest of a line that was too long.
TEST_P(LeseLabyrinthDateiAbbruch, StopsReadingAsSoonAsTheFileCannotBeAMaze) {
    const AbbruchFall& fall = GetParam();
    std::string inhalt = fall.anfang;
    while (inhalt.size() < 1000000) {
        inhalt += "0101\n";
    }
    ScratchFile datei(inhalt);
    Gitter g;
    std::int32_t n = -1;
    std::int32_t m = -1;
    EXPECT_EQ(maze::leseLabyrinthDatei(datei, g.lab, n, m), fall.grund);
    // ftell counts the characters taken from the stream, not what stdio has buffered ahead. For
    // TooManyRows the beginning is 251 characters, so with a board size of 50 the position may be
    // at most 303 of about a million.
    EXPECT_LE(std::ftell(datei), static_cast<long>(fall.anfang.size() + maxBoardSize + 2));
    // In TooManyRows fifty good rows come before the refusal, and even they must not reach the
    // grid.
    EXPECT_TRUE(g == Gitter());
}

INSTANTIATE_TEST_SUITE_P(
    Beginnings, LeseLabyrinthDateiAbbruch,
    testing::Values(
        AbbruchFall{"TooManyRows", zeilenMal(50, "0101") + "0", "mehr als 50 Zeilen"},
        AbbruchFall{"FieldsAfterAnEmptyLine", "0101\n0101\n\n0",
                    "Zeile 3 hat 0 Zeichen, Zeile 1 hat 4"},
        AbbruchFall{"LineOfOtherLength", "0101\n011\n", "Zeile 2 hat 3 Zeichen, Zeile 1 hat 4"},
        AbbruchFall{"LongerLine", "0101\n01010\n", "Zeile 2 hat 5 Zeichen, Zeile 1 hat 4"},
        AbbruchFall{"EmptyFirstLine", "\n", "Zeile 1 ist leer"},
        AbbruchFall{"TooManyColumns", std::string(51, '0'), "Zeile 1 hat mehr als 50 Felder"},
        AbbruchFall{"OtherCharacter", "01x", "Zeile 1, Spalte 3: \"x\" ist weder 0 noch 1"}),
    testing::PrintToStringParamName());

// The tests load files by bare name, so they depend on the base fixture making its directory the
// current one.
class LadeLabyrinthDatei : public InScratchDirectory {};

TEST_F(LadeLabyrinthDatei, ReadsTheNamedFile) {
    write("klein.lab", "0100\r\n0001\r\n1100\r\n");
    Gitter g;
    std::int32_t n = 0;
    std::int32_t m = 0;
    EXPECT_EQ(maze::ladeLabyrinthDatei("klein.lab", g.lab, n, m), "");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(m, 3);
    EXPECT_TRUE(g == Gitter(dreiMalVier));
}

TEST_F(LadeLabyrinthDatei, RefusesAMissingFileAndAFolder) {
    std::filesystem::create_directory(directory() / "ordner");
    Gitter g;
    std::int32_t n = 0;
    std::int32_t m = 0;
    EXPECT_EQ(maze::ladeLabyrinthDatei("fehlt.lab", g.lab, n, m), "die Datei gibt es nicht");
    // A folder opens on some systems and not on others; it is refused either way.
    const std::string grund = maze::ladeLabyrinthDatei("ordner", g.lab, n, m);
    // Either message will do, depending on whether opening or reading fails, but a folder must not
    // be reported as missing.
    EXPECT_TRUE(grund == "die Datei kann nicht gelesen werden" ||
                grund == "die Datei kann nicht geoeffnet werden")
        << grund;
    EXPECT_TRUE(g == Gitter());
}

} // namespace
