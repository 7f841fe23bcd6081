/*
 * Checks the board operations and the recursive-looking answers of `dame` against hand-written
 * boards, placements and results. Cells are read as `feld[row][column]`, while calls pass the
 * column count n before the row count m. Most tests first fill the board with `leeresBrett`, call
 * the operation, then compare cells in use with expected attack counts and the remaining cells
 * with a marker. Tests of failure and removal instead take a byte copy beforehand and expect the
 * board to equal it afterwards. The parameterised cases hold rows before columns, so their fields
 * are swapped when passed on.
 */
#include "damenproblem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace queens;

namespace {

using zelle = std::pair<int, int>; // row, column

// Has to differ from 0, `dameFeld` and the attack counts expected here, or a write outside the
// size in use could go unnoticed.
constexpr std::int32_t markiert = 77; // cells outside the size in use, which nothing may touch

// A board whose cells in use are free and whose other cells are marked.
void leeresBrett(brett& feld, std::int32_t n, std::int32_t m) {
    // Walks the full array, so a size of zero or below leaves every cell marked and none free.
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            feld[i][j] = (i < m && j < n) ? 0 : markiert;
        }
    }
}

// Compares the whole array, including the marked cells, so a stray write outside the size in use
// also makes boards unequal.
bool gleich(const brett& a, const brett& b) {
    return std::memcmp(a, b, sizeof(brett)) == 0;
}

// Lists queens row by row and by column within a row. The vector comparisons in the tests depend
// on this order.
std::vector<zelle> damen(const brett& feld, std::int32_t n, std::int32_t m) {
    std::vector<zelle> liste;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            if (feld[i][j] == dameFeld) {
                liste.emplace_back(i, j);
            }
        }
    }
    return liste;
}

// How many of the queens share a row, a column or a diagonal with the cell.
int angreifer(const std::vector<zelle>& liste, int i, int j) {
    int zahl = 0;
    for (const auto& [r, c] : liste) {
        // One queen adds at most 1, and queens standing between do not block. On the 4 by 4
        // placement, cell (0, 2) shares its row with (0, 1), its diagonals with (1, 3) and (2, 0),
        // and its column with (3, 2), giving 4. A queen's own cell would count itself, so the
        // caller skips queen cells.
        if (r == i || c == j || r - c == i - j || r + c == i + j) {
            ++zahl;
        }
    }
    return zahl;
}

// ---- One queen --------------------------------------------------------------------------

struct Groesse {
    std::int32_t zeilen;
    std::int32_t spalten;
};

void PrintTo(const Groesse& g, std::ostream* os) {
    *os << g.zeilen << "x" << g.spalten;
}

class DamenproblemOneQueen : public testing::TestWithParam<Groesse> {};

TEST_P(DamenproblemOneQueen, StandsInTheCornerAndAttacksItsRowColumnAndDiagonal) {
    // The bindings follow the field order, rows then columns, hence m before n.
    const auto [m, n] = GetParam();
    brett feld;
    leeresBrett(feld, n, m);
    ASSERT_EQ(dame(1, feld, n, m), 1);
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            int erwartet = markiert;
            if (i == 0 && j == 0) {
                erwartet = dameFeld;
            } else if (i < m && j < n) {
                // From the corner (0, 0) only the diagonal with i == j runs into the board; the
                // other one contains just the corner.
                erwartet = (i == 0 || j == 0 || i == j) ? 1 : 0;
            }
            ASSERT_EQ(feld[i][j], erwartet) << "row " << i << ", column " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DamenproblemOneQueen,
                         testing::Values(Groesse{1, 1}, Groesse{1, 6}, Groesse{6, 1}, Groesse{3, 5},
                                         Groesse{5, 3}, Groesse{50, 50}));

// ---- Placements found -------------------------------------------------------------------

struct Platzierung {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t anzahl;
    std::vector<zelle> damen;
};

// The printed name becomes part of the test name through `PrintToStringParamName`, so names must
// be unique and consist of letters, digits or underscores.
void PrintTo(const Platzierung& fall, std::ostream* os) {
    *os << fall.name;
}

class DamenproblemPlacement : public testing::TestWithParam<Platzierung> {};

TEST_P(DamenproblemPlacement, FindsTheFirstPlacementInScanOrderWithTrueAttackCounts) {
    const auto& fall = GetParam();
    brett feld;
    leeresBrett(feld, fall.spalten, fall.zeilen);
    ASSERT_EQ(dame(fall.anzahl, feld, fall.spalten, fall.zeilen), 1);
    // Order matters in this comparison: both lists must run in scan order.
    EXPECT_EQ(damen(feld, fall.spalten, fall.zeilen), fall.damen);
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            if (i >= fall.zeilen || j >= fall.spalten) {
                ASSERT_EQ(feld[i][j], markiert) << "outside at row " << i << ", column " << j;
            } else if (feld[i][j] != dameFeld) {
                // Counts come from the expected queens, not those found, so a wrong placement can
                // fail here too.
                ASSERT_EQ(feld[i][j], angreifer(fall.damen, i, j))
                    << "row " << i << ", column " << j;
            }
        }
    }
}

// Numbers are rows, columns, queens. On 4 by 4 a queen at (0, 0) leads nowhere: with (1, 2) row 2
// is fully attacked, and with (1, 3) then (2, 1) row 3 is. The first queen therefore ends at (0,
// 1).
INSTANTIATE_TEST_SUITE_P(
    Boards, DamenproblemPlacement,
    testing::Values(Platzierung{"FourOnFourByFour", 4, 4, 4, {{0, 1}, {1, 3}, {2, 0}, {3, 2}}},
                    Platzierung{"EightOnEightByEight",
                                8,
                                8,
                                8,
                                {{0, 0}, {1, 4}, {2, 7}, {3, 5}, {4, 2}, {5, 6}, {6, 1}, {7, 3}}},
                    Platzierung{"TwoOnTwoRowsFiveColumns", 2, 5, 2, {{0, 0}, {1, 2}}},
                    Platzierung{"TwoOnThreeRowsFourColumns", 3, 4, 2, {{0, 0}, {1, 2}}},
                    Platzierung{
                        "FiveOnFiveByFive", 5, 5, 5, {{0, 0}, {1, 2}, {2, 4}, {3, 1}, {4, 3}}}),
    testing::PrintToStringParamName());

TEST(Damenproblem, FourByFourBoardHoldsTheAttackCountsRowByRow) {
    brett feld = {};
    ASSERT_EQ(dame(4, feld, 4, 4), 1);
    const std::int32_t erwartet[4][4] = {
        {2, -1, 4, 2}, {4, 3, 3, -1}, {-1, 3, 3, 4}, {2, 4, -1, 2}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(feld[i][j], erwartet[i][j]) << "row " << i << ", column " << j;
        }
    }
}

// ---- Requests that cannot be met, and counts of none ----------------------------------

struct Anfrage {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t anzahl;
    // Expected return value of `dame`: 1 when the request is met, which includes counts of zero or
    // below, and 0 otherwise.
    std::int32_t ergebnis;
};

void PrintTo(const Anfrage& fall, std::ostream* os) {
    *os << fall.name;
}

class DamenproblemExhaustiveSearch : public testing::TestWithParam<Anfrage> {};

TEST_P(DamenproblemExhaustiveSearch, AnswersAndLeavesTheBoardAsItWas) {
    const auto& fall = GetParam();
    brett feld;
    leeresBrett(feld, fall.spalten, fall.zeilen);
    brett vorher;
    // The copy must be taken before the call, since `dame` works on the board in place.
    std::memcpy(vorher, feld, sizeof(brett));
    EXPECT_EQ(dame(fall.anzahl, feld, fall.spalten, fall.zeilen), fall.ergebnis);
    EXPECT_TRUE(gleich(feld, vorher));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DamenproblemExhaustiveSearch,
    testing::Values(
        Anfrage{"ThreeOnThreeByThree", 3, 3, 3, 0}, Anfrage{"TwoOnTwoByTwo", 2, 2, 2, 0},
        Anfrage{"MoreQueensThanRows", 3, 4, 4, 0}, Anfrage{"MoreQueensThanColumns", 4, 3, 4, 0},
        Anfrage{"SevenOnSixBySix", 6, 6, 7, 0}, Anfrage{"NoneOnFourByFour", 4, 4, 0, 1},
        Anfrage{"NegativeCountOnFourByFour", 4, 4, -3, 1}, Anfrage{"OneWithoutRows", 0, 5, 1, 0},
        Anfrage{"OneWithoutColumns", 5, 0, 1, 0}, Anfrage{"OneWithNegativeRows", -1, 3, 1, 0},
        Anfrage{"NoneWithoutRows", 0, 0, 0, 1}, Anfrage{"NoneWithNegativeSize", -2, -2, 0, 1}),
    testing::PrintToStringParamName());

TEST(Damenproblem, FailedSearchKeepsTheQueensAlreadyStanding) {
    brett feld = {};
    // Leaves only two cells at 0, so the count passed to `dame` below means queens to add, not the
    // total standing.
    dameSetzen(feld, 3, 3, 0, 0);
    brett vorher;
    std::memcpy(vorher, feld, sizeof(brett));
    // The two free cells left, (1, 2) and (2, 1), share a diagonal.
    EXPECT_EQ(dame(2, feld, 3, 3), 0);
    EXPECT_TRUE(gleich(feld, vorher));
    // Relies on the failed call having restored the board: (1, 2) must be free again to be the
    // first cell taken.
    EXPECT_EQ(dame(1, feld, 3, 3), 1);
    EXPECT_EQ(damen(feld, 3, 3), (std::vector<zelle>{{0, 0}, {1, 2}}));
}

// ---- Setting and removing --------------------------------------------------------------

struct Zug {
    // Column comes first, as in the arguments of `dameSetzen` and opposite to `zelle`.
    std::int32_t spalte;
    std::int32_t zeile;
};

void PrintTo(const Zug& z, std::ostream* os) {
    *os << "column " << z.spalte << " row " << z.zeile;
}

class DamenproblemSetAndRemove : public testing::TestWithParam<Zug> {};

TEST_P(DamenproblemSetAndRemove, RemovingTheLastQueenRestoresTheBoardExactly) {
    // A 5 x 7 board with one queen standing already, so the counts do not start at 0.
    constexpr std::int32_t n = 7;
    constexpr std::int32_t m = 5;
    brett feld;
    leeresBrett(feld, n, m);
    dameSetzen(feld, n, m, 3, 2);
    // The case must name a cell the standing queen does not attack; otherwise its count would be
    // nonzero before the move.
    ASSERT_EQ(feld[GetParam().zeile][GetParam().spalte], 0);
    brett vorher;
    std::memcpy(vorher, feld, sizeof(brett));

    dameSetzen(feld, n, m, GetParam().spalte, GetParam().zeile);
    EXPECT_EQ(feld[GetParam().zeile][GetParam().spalte], dameFeld);
    // Removal has to lower counts rather than clear them. With the case column 5, row 3, cell (2,
    // 5) goes from 1 to 2 when the queen is set and must return to 1.
    dameLoeschen(feld, n, m, GetParam().spalte, GetParam().zeile);
    EXPECT_TRUE(gleich(feld, vorher));
}

// The four corners and two cells of row 3, none on a line of the queen at column 3, row 2.
INSTANTIATE_TEST_SUITE_P(FreeCells, DamenproblemSetAndRemove,
                         testing::Values(Zug{0, 0}, Zug{6, 0}, Zug{0, 4}, Zug{6, 4}, Zug{5, 3},
                                         Zug{1, 3}));

TEST(Damenproblem, SetQueenRaisesEachAttackedCellOnce) {
    brett feld;
    leeresBrett(feld, 5, 4);
    dameSetzen(feld, 5, 4, 2, 1);
    // The queen is at column 2, row 1. In row 3 its diagonals reach columns 0 and 4 and its column
    // reaches 2, giving 1, 0, 1, 0, 1.
    const std::int32_t erwartet[4][5] = {
        {0, 1, 1, 1, 0}, {1, 1, -1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(feld[i][j], erwartet[i][j]) << "row " << i << ", column " << j;
        }
    }
    // These two cells lie just past the fifth column and just past the fourth row.
    EXPECT_EQ(feld[0][5], markiert);
    EXPECT_EQ(feld[4][0], markiert);
}

TEST(Damenproblem, InitClearsOnlyTheCellsInUse) {
    brett feld;
    for (auto& zeile : feld) {
        for (auto& z : zeile) {
            // A nonzero fill makes cleared cells distinguishable from untouched ones.
            z = 3;
        }
    }
    init(feld, 4, 2);
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            ASSERT_EQ(feld[i][j], (i < 2 && j < 4) ? 0 : 3) << "row " << i << ", column " << j;
        }
    }
    init(feld, 0, 5);
    init(feld, 5, -1);
    // Column 4 lies outside the 4 columns cleared earlier, so it still holds 3 and can show that
    // sizes of zero or below clear nothing there.
    EXPECT_EQ(feld[0][4], 3);
}

} // namespace
