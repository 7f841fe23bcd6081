#include "common/testing/scratch.h"
#include "labyrinth.h"

#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace maze;

namespace {

constexpr std::int32_t markiert = 42; // cells that nothing may touch

struct Labyrinth {
    Labyrinth() {
        for (auto& zeile : lab) {
            for (auto& z : zeile) {
                z = markiert;
            }
        }
    }
    // Rows of digits ('o' for the way, 'x' for a cell the search with memory left) in the
    // top-left corner; every other cell stays marked.
    explicit Labyrinth(const std::vector<std::string>& zeilen) : Labyrinth() {
        for (std::size_t y = 0; y < zeilen.size(); ++y) {
            for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
                const char z = zeilen[y][x];
                lab[y][x] = z == 'o' ? weg : z == 'x' ? gemerkt : z - '0';
            }
        }
    }
    gitter lab;
};

// The whole grid as text, rows of digits, 'o' for the way, 'x' for a cell left by the
// search with memory and '*' for a marked cell, so that a failure shows which cell is wrong.
std::string bild(const Labyrinth& l) {
    std::string text;
    for (int y = 0; y < maxBoardSize; ++y) {
        for (int x = 0; x < maxBoardSize; ++x) {
            const std::int32_t z = l.lab[y][x];
            text += z == weg        ? 'o'
                    : z == gemerkt  ? 'x'
                    : z == markiert ? '*'
                                    : static_cast<char>('0' + z);
        }
        text += '\n';
    }
    return text;
}

const std::vector<std::string> dreiMalDrei = {"010", "000", "110"};

// ---- Drawing ---------------------------------------------------------------------------

// A digit 2 to 9 blocks like a wall and is drawn as one, its digit in its place.
TEST(LabyrinthDrawing, GivesEveryCellOneCharacterSoEachRowIsAsWideAsTheBorder) {
    const Labyrinth l({"0234", "0o05", "6700", "8901"});
    EXPECT_EQ(printedBy([&] { ausgabe(l.lab, 4, 4); }),
              "\t\t+----+\n\t\t|0234|\n\t\t|0o05|\n\t\t|6700|\n\t\t|8901|\n\t\t+----+\n\n");
}

// ---- Loading ---------------------------------------------------------------------------

struct LadeFall {
    const char* name;
    std::string inhalt;
    std::int32_t zeilen;
    std::int32_t spalten;
    ladeErgebnis ergebnis;
    std::vector<std::string> zellen; // the cells after an accepted file
};

void PrintTo(const LadeFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LabyrinthLoading : public testing::TestWithParam<LadeFall> {};

TEST_P(LabyrinthLoading, TakesTheFileOnlyWhenItHoldsOneDigitPerCell) {
    const auto& fall = GetParam();
    ScratchFile datei(fall.inhalt);
    Labyrinth l;
    EXPECT_EQ(leseLabyrinth(datei, l.lab, fall.spalten, fall.zeilen), fall.ergebnis);
    // A refused file leaves every cell marked; an accepted one changes only the cells in use.
    EXPECT_EQ(bild(l), bild(Labyrinth(fall.zellen)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LabyrinthLoading,
    testing::Values(
        LadeFall{"ThreeLines", "010\n000\n110\n", 3, 3, dateiPasst, dreiMalDrei},
        LadeFall{"OneLine", "010000110", 3, 3, dateiPasst, dreiMalDrei},
        LadeFall{"BlankSeparated", "0 1 0 0 0 0 1 1 0\n", 3, 3, dateiPasst, dreiMalDrei},
        LadeFall{"WindowsLineEnds", "010\r\n000\r\n110\r\n", 3, 3, dateiPasst, dreiMalDrei},
        LadeFall{"BlanksAndBlankLinesAfter", "010\n000\n110  \n\n\t\n \n", 3, 3, dateiPasst,
                 dreiMalDrei},
        LadeFall{"ThreeRowsFourColumns", "010\n000\n110\n", 3, 4, dateiPasstNicht, {}},
        LadeFall{"FourRowsThreeColumns", "010\n000\n110\n", 4, 3, dateiPasstNicht, {}},
        LadeFall{"TwoRowsThreeColumns", "010\n000\n110\n", 2, 3, dateiPasstNicht, {}},
        LadeFall{"ThreeByTwoNotTransposed", "010\n000\n110\n", 2, 3, dateiPasstNicht, {}},
        LadeFall{"DigitsTwoToNine", "234\n567\n890\n", 3, 3, dateiPasst, {"234", "567", "890"}},
        LadeFall{"LetterBeforeTheLastCell", "010\n0x0\n110\n", 3, 3, dateiPasstNicht, {}},
        LadeFall{"SignBeforeTheLastCell", "010\n-00\n110\n", 3, 3, dateiPasstNicht, {}},
        LadeFall{"NulByte", std::string("010\n0\0000\n110\n", 12), 3, 3, dateiPasstNicht, {}},
        LadeFall{"LetterAfterTheLastCell", "010\n000\n110\nx", 3, 3, dateiPasstNicht, {}},
        LadeFall{"DigitAfterTheLastCell", "010\n000\n110\n 0\n", 3, 3, dateiPasstNicht, {}},
        LadeFall{"EmptyFileForCells", "", 3, 3, dateiPasstNicht, {}},
        LadeFall{"EmptyFileWithoutRows", "", 0, 3, dateiPasst, {}},
        LadeFall{"BlankFileWithoutColumns", " \n\n", 3, 0, dateiPasst, {}},
        LadeFall{"EmptyFileNegativeSize", "", -1, -1, dateiPasst, {}},
        LadeFall{"DigitsWithoutCells", "010\n", 0, 0, dateiPasstNicht, {}},
        LadeFall{"OneByOne", "1", 1, 1, dateiPasst, {"1"}},
        LadeFall{"FiftyOneColumns", std::string(51, '0'), 1, 51, dateiPasstNicht, {}},
        LadeFall{"FiftyOneRows", std::string(51, '0'), 51, 1, dateiPasstNicht, {}},
        LadeFall{"FiftyByFifty", std::string(2500, '0'), 50, 50, dateiPasst,
                 std::vector<std::string>(50, std::string(50, '0'))}),
    testing::PrintToStringParamName());

TEST(Labyrinth, RefusedFileKeepsTheMazeLoadedBefore) {
    Labyrinth l;
    {
        ScratchFile datei("010\n000\n110\n");
        ASSERT_EQ(leseLabyrinth(datei, l.lab, 3, 3), dateiPasst);
    }
    const std::string vorher = bild(l);
    // Eight good digits, then a letter: nothing of it may come through.
    ScratchFile datei("11111111x\n");
    EXPECT_EQ(leseLabyrinth(datei, l.lab, 3, 3), dateiPasstNicht);
    EXPECT_EQ(bild(l), vorher);
}

// ---- Searching -------------------------------------------------------------------------

struct SuchFall {
    const char* name;
    std::vector<std::string> labyrinth;
    std::int32_t ergebnis;
    std::vector<std::string> danach;
};

void PrintTo(const SuchFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LabyrinthSearch : public testing::TestWithParam<SuchFall> {};

TEST_P(LabyrinthSearch, MarksTheFirstWayOrSetsEveryEnteredCellBack) {
    const auto& fall = GetParam();
    const auto m = static_cast<std::int32_t>(fall.labyrinth.size());
    const auto n = static_cast<std::int32_t>(fall.labyrinth[0].size());
    Labyrinth l(fall.labyrinth);
    std::int32_t ergebnis = -1;
    const std::string ausgabeText = printedBy([&] { ergebnis = sucheWeg(l.lab, n, m, 0, 0); });
    EXPECT_EQ(ergebnis, fall.ergebnis);
    EXPECT_EQ(bild(l), bild(Labyrinth(fall.danach)));
    // The way is printed once the search has returned, not from within it.
    EXPECT_EQ(ausgabeText, "");
}

TEST(LabyrinthWay, IsAnnouncedOnceAndDrawnWithItsCells) {
    Labyrinth l(dreiMalDrei);
    ASSERT_EQ(sucheWeg(l.lab, 3, 3, 0, 0), 1);
    EXPECT_EQ(printedBy([&] { wegAusgeben(l.lab, 3, 3); }),
              "\t\tWeg gefunden:\n" + printedBy([&] { ausgabe(l.lab, 3, 3); }));
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, LabyrinthSearch,
    testing::Values(SuchFall{"ThreeByThree", dreiMalDrei, 1, {"o10", "ooo", "11o"}},
                    SuchFall{"TwoByTwoGoesDownFirst", {"00", "00"}, 1, {"o0", "oo"}},
                    SuchFall{"FiveByFourSnake",
                             {"0000", "1110", "0000", "0111", "0000"},
                             1,
                             {"oooo", "111o", "oooo", "o111", "oooo"}},
                    // Down into a dead end first; it is left free again, and the way goes right.
                    SuchFall{
                        "DeadEndIsSetBackToFree", {"000", "010", "110"}, 1, {"ooo", "01o", "11o"}},
                    SuchFall{"StartNeighboursWalled", {"01", "10"}, 0, {"01", "10"}},
                    SuchFall{"ExitWalled", {"000", "000", "001"}, 0, {"000", "000", "001"}},
                    SuchFall{"OpenFiveByFiveExitCutOff",
                             {"00000", "00000", "00000", "00001", "00010"},
                             0,
                             {"00000", "00000", "00000", "00001", "00010"}},
                    SuchFall{"OneByOneWall", {"1"}, 1, {"o"}},
                    SuchFall{"OneByOneFree", {"0"}, 1, {"o"}},
                    SuchFall{"WalledStartIsEntered", {"10", "00"}, 1, {"o0", "oo"}},
                    // Every cell the search entered is free again, the walled start cell included.
                    SuchFall{"WalledStartFreeAfterFailure", {"10", "01"}, 0, {"00", "01"}},
                    SuchFall{"DigitsTwoToNineBlock", {"02", "30"}, 0, {"02", "30"}}),
    testing::PrintToStringParamName());

struct LeereGroesse {
    std::int32_t zeilen;
    std::int32_t spalten;
};

void PrintTo(const LeereGroesse& g, std::ostream* os) {
    *os << g.zeilen << "x" << g.spalten;
}

class LabyrinthWithoutCells : public testing::TestWithParam<LeereGroesse> {};

TEST_P(LabyrinthWithoutCells, FindsNoWayAndTouchesNothing) {
    Labyrinth l;
    const std::string vorher = bild(l);
    EXPECT_EQ(wegMoeglich(l.lab, GetParam().spalten, GetParam().zeilen), 0);
    EXPECT_EQ(sucheWeg(l.lab, GetParam().spalten, GetParam().zeilen, 0, 0), 0);
    EXPECT_EQ(bild(l), vorher);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabyrinthWithoutCells,
                         testing::Values(LeereGroesse{0, 0}, LeereGroesse{0, 3}, LeereGroesse{3, 0},
                                         LeereGroesse{-1, 3}, LeereGroesse{3, -1}));

// The quick answer must be the search's own, for every maze of these sizes.
class LabyrinthReachability : public testing::TestWithParam<LeereGroesse> {};

TEST_P(LabyrinthReachability, AgreesWithTheSearchOnEveryMaze) {
    const std::int32_t m = GetParam().zeilen;
    const std::int32_t n = GetParam().spalten;
    const int zellen = m * n;
    int abweichung = -1;
    // One capture for all mazes: the drawings of the ways found are not looked at.
    printedBy([&] {
        for (int muster = 0; muster < (1 << zellen) && abweichung < 0; ++muster) {
            gitter lab = {};
            for (int i = 0; i < zellen; ++i) {
                lab[i / n][i % n] = (muster >> i) & 1;
            }
            const std::int32_t erwartet = wegMoeglich(lab, n, m);
            if (sucheWeg(lab, n, m, 0, 0) != erwartet) {
                abweichung = muster;
            }
        }
    });
    EXPECT_EQ(abweichung, -1) << "the two disagree on maze pattern " << abweichung;
}

// Every shape of up to twelve cells, both ways round, so that each of the four directions
// is needed somewhere: 2 x 5 "01000/00010" goes up, 5 x 2 "00/10/00/01/00" goes left.
std::vector<LeereGroesse> kleineFormen() {
    std::vector<LeereGroesse> formen;
    for (std::int32_t zeilen = 1; zeilen <= 12; ++zeilen) {
        for (std::int32_t spalten = 1; zeilen * spalten <= 12; ++spalten) {
            formen.push_back({zeilen, spalten});
        }
    }
    return formen;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabyrinthReachability, testing::ValuesIn(kleineFormen()),
                         testing::PrintToStringParamName());

// ---- The search with memory ------------------------------------------------------------

// What the search with memory does, cell by cell.
struct Eintritte {
    Eintritte(std::int32_t n, std::int32_t zellen)
        : n(n), jeFeld(static_cast<std::size_t>(zellen), 0) {}
    std::int32_t n;
    std::vector<std::int32_t> jeFeld; // entries of each cell, row after row
    long long aufrufe = 0;
    long long gemerkte = 0;
    long long freigaben = 0;
    // The cells entered and not yet left, the start first: the way so far.
    std::vector<std::pair<std::int32_t, std::int32_t>> stapel;
    void aufruf() { ++aufrufe; }
    void betreten(std::int32_t x, std::int32_t y, std::int32_t) {
        ++jeFeld[static_cast<std::size_t>(y * n + x)];
        stapel.emplace_back(x, y);
    }
    void freigegeben(std::int32_t, std::int32_t) { ++freigaben; }
    void gemerkt(std::int32_t, std::int32_t) {
        ++gemerkte;
        stapel.pop_back();
    }
};

class LabyrinthWithMemory : public testing::TestWithParam<SuchFall> {};

TEST_P(LabyrinthWithMemory, MarksTheWayAndLeavesEveryCellItTriedInVain) {
    const auto& fall = GetParam();
    const auto m = static_cast<std::int32_t>(fall.labyrinth.size());
    const auto n = static_cast<std::int32_t>(fall.labyrinth[0].size());
    Labyrinth l(fall.labyrinth);
    Eintritte eintritte(n, n * m);
    std::int32_t ergebnis = -1;
    const std::string ausgabeText =
        printedBy([&] { ergebnis = sucheWeg(wegVariante::merken, l.lab, n, m, 0, 0, eintritte); });
    EXPECT_EQ(ergebnis, fall.ergebnis);
    EXPECT_EQ(bild(l), bild(Labyrinth(fall.danach)));
    EXPECT_EQ(eintritte.freigaben, 0);
    // The way is printed once the search has returned, not from within it.
    EXPECT_EQ(ausgabeText, "");
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, LabyrinthWithMemory,
    testing::Values(SuchFall{"ThreeByThree", dreiMalDrei, 1, {"o10", "ooo", "11o"}},
                    SuchFall{
                        "DeadEndIsRemembered", {"000", "010", "110"}, 1, {"ooo", "x1o", "11o"}},
                    SuchFall{"StartNeighboursWalled", {"01", "10"}, 0, {"x1", "10"}},
                    SuchFall{"ExitWalled", {"000", "000", "001"}, 0, {"xxx", "xxx", "xx1"}},
                    SuchFall{"OneByOneFree", {"0"}, 1, {"o"}},
                    SuchFall{"WalledStartIsEnteredAndRemembered", {"10", "01"}, 0, {"xx", "x1"}},
                    SuchFall{"DigitsTwoToNineBlock", {"02", "30"}, 0, {"x2", "30"}}),
    testing::PrintToStringParamName());

// On every maze of up to twelve cells: a way exactly where the flood fill finds one, every
// cell entered at most once, and the way a chain of neighbours from the start to the exit
// with every other cell entered left as remembered.
TEST_P(LabyrinthReachability, TheSearchWithMemoryEntersEveryCellAtMostOnce) {
    const std::int32_t m = GetParam().zeilen;
    const std::int32_t n = GetParam().spalten;
    const int zellen = m * n;
    printedBy([&] {
        for (int muster = 0; muster < (1 << zellen); ++muster) {
            gitter lab = {};
            for (int i = 0; i < zellen; ++i) {
                lab[i / n][i % n] = (muster >> i) & 1;
            }
            const std::int32_t erwartet = wegMoeglich(lab, n, m);
            Eintritte eintritte(n, zellen);
            ASSERT_EQ(sucheWeg(wegVariante::merken, lab, n, m, 0, 0, eintritte), erwartet)
                << "pattern " << muster;
            long long wegFelder = 0;
            for (int i = 0; i < zellen; ++i) {
                const std::int32_t x = i % n;
                const std::int32_t y = i / n;
                ASSERT_LE(eintritte.jeFeld[static_cast<std::size_t>(i)], 1) << "pattern " << muster;
                const bool betreten = eintritte.jeFeld[static_cast<std::size_t>(i)] == 1;
                ASSERT_EQ(betreten, lab[y][x] == weg || lab[y][x] == gemerkt)
                    << "pattern " << muster << ", cell " << i;
                wegFelder += lab[y][x] == weg ? 1 : 0;
            }
            ASSERT_EQ(eintritte.aufrufe, wegFelder + eintritte.gemerkte) << "pattern " << muster;
            if (erwartet == 1) {
                // The cells still entered run from the start to the exit, each a neighbour of
                // the one before.
                const auto& w = eintritte.stapel;
                ASSERT_EQ(static_cast<long long>(w.size()), wegFelder) << "pattern " << muster;
                ASSERT_EQ(w.front(), std::make_pair(0, 0)) << "pattern " << muster;
                ASSERT_EQ(w.back(), std::make_pair(n - 1, m - 1)) << "pattern " << muster;
                for (std::size_t i = 1; i < w.size(); ++i) {
                    ASSERT_EQ(std::abs(w[i].first - w[i - 1].first) +
                                  std::abs(w[i].second - w[i - 1].second),
                              1)
                        << "pattern " << muster << ", step " << i;
                }
            } else {
                ASSERT_EQ(wegFelder, 0) << "pattern " << muster;
            }
        }
    });
}

} // namespace
