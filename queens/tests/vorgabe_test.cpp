/*
 * Checks how a typed list of queens becomes cells, how cells are judged against a board, and how
 * the search works around queens already set. A table of lists drives the parameterized test of
 * the parser; the two plain tests start from ready-made cells. The last one sets two queens, lets
 * the search add two more and compares the whole board with counts it works out itself.
 */
#include "vorgabe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace queens {
namespace {

struct Liste {
    const char* name;
    const char* text;
    std::vector<vorgegebeneDame> damen; // empty: refused
    // The whole message, compared exactly; empty for a list that is accepted.
    const char* grund;
};

// googletest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from it, so names must be unique and fit for an identifier.
void PrintTo(const Liste& c, std::ostream* os) {
    *os << c.name;
}

class Vorgabe : public testing::TestWithParam<Liste> {};

TEST_P(Vorgabe, TakesCellsRowFirstOrSaysWhatIsWrong) {
    EXPECT_EQ(vorgabeFehler(GetParam().text), GetParam().grund);
    // vorgabeAus promises cells only for text that vorgabeFehler accepts.
    if (GetParam().damen.empty()) {
        return;
    }
    EXPECT_EQ(vorgabeAus(GetParam().text), GetParam().damen);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Vorgabe,
    testing::Values(
        Liste{"One", "1,2", {{1, 2}}, ""},
        Liste{"Three", "1,2;3,1; 5 , 50 ", {{1, 2}, {3, 1}, {5, 50}}, ""},
        Liste{"Empty", "", {}, "keine Dame: erlaubt sind Felder wie 1,1;3,2 (Zeile,Spalte)"},
        Liste{"EmptyEntry", "1,2;;3,1", {}, "ein Feld fehlt: leerer Eintrag zwischen Semikolons"},
        Liste{
            "TrailingSemicolon", "1,2;", {}, "ein Feld fehlt: leerer Eintrag zwischen Semikolons"},
        Liste{"OneNumber", "1", {}, "\"1\" ist kein Feld Zeile,Spalte"},
        Liste{"ThreeNumbers", "1,2,3", {}, "\"1,2,3\" ist kein Feld Zeile,Spalte"},
        Liste{"Word", "1,x", {}, "\"x\" ist keine ganze Zahl"},
        Liste{"RowZero", "0,1", {}, "Zeile 0 liegt nicht zwischen 1 und 50"},
        Liste{"ColumnTooLarge", "1,51", {}, "Spalte 51 liegt nicht zwischen 1 und 50"},
        Liste{"Twice", "2,3;2,3", {}, "das Feld 2,3 steht zweimal da"}),
    testing::PrintToStringParamName());

TEST(Vorgabe, FitsTheBoardOnlyWhereEveryQueenStandsOnItAndNoneAttacksAnother) {
    EXPECT_EQ(vorgabePruefen({{1, 2}, {2, 4}}, 4, 4), "");
    EXPECT_EQ(vorgabePruefen({{1, 2}, {5, 1}}, 4, 4),
              "die Dame auf 5,1 steht nicht auf dem Brett von 4 x 4 Feldern");
    EXPECT_EQ(vorgabePruefen({{1, 5}}, 4, 4),
              "die Dame auf 1,5 steht nicht auf dem Brett von 4 x 4 Feldern");
    // One pair for each line of attack: row, column and both diagonals. The message names the
    // queen given first.
    EXPECT_EQ(vorgabePruefen({{1, 1}, {1, 4}}, 4, 4), "die Damen auf 1,1 und 1,4 bedrohen sich");
    EXPECT_EQ(vorgabePruefen({{1, 1}, {4, 1}}, 4, 4), "die Damen auf 1,1 und 4,1 bedrohen sich");
    EXPECT_EQ(vorgabePruefen({{1, 1}, {3, 3}}, 4, 4), "die Damen auf 1,1 und 3,3 bedrohen sich");
    EXPECT_EQ(vorgabePruefen({{1, 4}, {3, 2}}, 4, 4), "die Damen auf 1,4 und 3,2 bedrohen sich");
}

// Two queens given, the search places the other two of four on 4 x 4: the board is the
// placement with those queens, its counts true.
TEST(Vorgabe, TheSearchFinishesTheBoardAroundTheGivenQueens) {
    for (const damenVariante variante : {damenVariante::klassisch, damenVariante::zeilenweise}) {
        // A fresh board for each variant, so that nothing from the first search stays for the
        // second.
        brett feld = {};
        const std::vector<vorgegebeneDame> damen{{1, 3}, {4, 2}};
        vorgabeSetzen(feld, 4, 4, damen);
        EXPECT_EQ(stehendeDamen(feld, 4, 4), 2);
        keinBeobachter niemand;
        ASSERT_EQ(dame(variante, 2, feld, 4, 4, niemand), 1);
        // The only placement with those two: rows 1 to 4 in columns 3, 1, 4, 2.
        const int spalteJeZeile[4] = {2, 0, 3, 1};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                // Each queen counts once for a cell it attacks, and queens in between block
                // nothing. Cell 0,0 gets 2: the queen of row 0 shares its row, that of row 1 its
                // column, and the other two miss it.
                int bedroht = 0;
                for (int r = 0; r < 4; ++r) {
                    const int c = spalteJeZeile[r];
                    bedroht += r == i || c == j || r - c == i - j || r + c == i + j ? 1 : 0;
                }
                EXPECT_EQ(feld[i][j], spalteJeZeile[i] == j ? dameFeld : bedroht)
                    << "row " << i << ", column " << j;
            }
        }
    }
}

} // namespace
} // namespace queens
