/*
 * Checks the queen search dame and the functions that set, remove and clear on a board of counts,
 * where a queen's cell holds dameFeld and another cell in use holds the number of queens attacking
 * it. Fixed boards and requests are compared with known placements and answers. The classic search
 * is then run beside klassischeDame, and the row-by-row variant beside ZeilenModell, a slower
 * search on a list of queens. In both comparisons an Ereignisse object passed as observer records
 * the calls, sets and takes, so two runs must agree in their order of work as well as in their
 * result. Searches change their board, so a comparison gives each run its own copy.
 */
#include "damenproblem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace queens;

namespace {

using zelle = std::pair<int, int>; // row, column

constexpr std::int32_t markiert = 77; // cells outside the size in use, which nothing may touch

// A board whose cells in use are free and whose other cells are marked.
void leeresBrett(brett& feld, std::int32_t n, std::int32_t m) {
    // `n` counts columns and `m` rows, while the board is indexed by row first. A size of zero or
    // less leaves the whole board marked. The loops fill all cells, which is why callers may pass
    // an uninitialised board.
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            feld[i][j] = (i < m && j < n) ? 0 : markiert;
        }
    }
}

bool gleich(const brett& a, const brett& b) {
    // The whole array is compared, including the marked cells, so a write outside the size in use
    // shows up as a difference.
    return std::memcmp(a, b, sizeof(brett)) == 0;
}

std::vector<zelle> damen(const brett& feld, std::int32_t n, std::int32_t m) {
    // The list comes out sorted by row and then by column, the order of the expected placements
    // and of std::sort on `zelle`.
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
        // A queen counts once however she reaches the cell, and queens in between do not block
        // her. With queens on (0,1), (1,3), (2,0) and (3,2), the cell (0,2) is reached along its
        // row, both diagonals and its column, which gives 4. A queen on the cell itself counts
        // too.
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
    // The parameter lists rows first, so the names are bound as m, n, whereas dame takes columns
    // before rows.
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
                // From the corner only the falling diagonal, i == j, has further cells on the
                // board; the rising one consists of the corner alone.
                erwartet = (i == 0 || j == 0 || i == j) ? 1 : 0;
            }
            ASSERT_EQ(feld[i][j], erwartet) << "row " << i << ", column " << j;
        }
    }
}

// Single rows and columns, and 3 x 5 beside 5 x 3, would expose swapped sizes, which square boards
// hide.
INSTANTIATE_TEST_SUITE_P(Sizes, DamenproblemOneQueen,
                         testing::Values(Groesse{1, 1}, Groesse{1, 6}, Groesse{6, 1}, Groesse{3, 5},
                                         Groesse{5, 3}, Groesse{50, 50}));

// ---- Placements found -------------------------------------------------------------------

struct Platzierung {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t anzahl;
    // Listed in scan order, because the test compares the list with the result of damen() entry by
    // entry.
    std::vector<zelle> damen;
};

void PrintTo(const Platzierung& fall, std::ostream* os) {
    *os << fall.name;
}

class DamenproblemPlacement : public testing::TestWithParam<Platzierung> {};

TEST_P(DamenproblemPlacement, FindsTheFirstPlacementInScanOrderWithTrueAttackCounts) {
    const auto& fall = GetParam();
    brett feld;
    leeresBrett(feld, fall.spalten, fall.zeilen);
    // Fatal, since without a placement the cell checks that follow would only repeat the same
    // failure many times.
    ASSERT_EQ(dame(fall.anzahl, feld, fall.spalten, fall.zeilen), 1);
    EXPECT_EQ(damen(feld, fall.spalten, fall.zeilen), fall.damen);
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            if (i >= fall.zeilen || j >= fall.spalten) {
                ASSERT_EQ(feld[i][j], markiert) << "outside at row " << i << ", column " << j;
            } else if (feld[i][j] != dameFeld) {
                // The expected count is worked out from the listed queens, independently of how
                // dameSetzen and dameLoeschen kept the board. Counts left behind by queens that
                // were tried and taken back would show here.
                ASSERT_EQ(feld[i][j], angreifer(fall.damen, i, j))
                    << "row " << i << ", column " << j;
            }
        }
    }
}

// On 4 x 4 the first queen stands on (0,1), as no placement contains the corner. On 3 x 4 two
// queens end up in the first two rows and the third stays empty.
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
    // Written out as literals, so this test also fixes the value of a queen's cell at -1 and does
    // not depend on angreifer.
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
    // 1 when the request can be met and 0 when it cannot, as dame returns it.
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
    // Copied before the search, because dame works on the board itself and has to undo each queen
    // of a failed search.
    std::memcpy(vorher, feld, sizeof(brett));
    EXPECT_EQ(dame(fall.anzahl, feld, fall.spalten, fall.zeilen), fall.ergebnis);
    EXPECT_TRUE(gleich(feld, vorher));
}

// A count of zero or less is met at once, even on a board without cells, and changes nothing. More
// queens than rows or columns can never fit, since no two may share either; 3 on 3 x 3 fits by
// that measure and still has no placement.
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
    // The queen in the corner leaves only (1,2) and (2,1) free. Their row and column both add up
    // to 3, so one more queen fits and two do not.
    dameSetzen(feld, 3, 3, 0, 0);
    brett vorher;
    std::memcpy(vorher, feld, sizeof(brett));
    // The two free cells left, (1, 2) and (2, 1), share a diagonal.
    EXPECT_EQ(dame(2, feld, 3, 3), 0);
    EXPECT_TRUE(gleich(feld, vorher));
    // Uses the board left by the failed search, which works only because that search put it back.
    // The first free cell in scan order is then taken.
    EXPECT_EQ(dame(1, feld, 3, 3), 1);
    EXPECT_EQ(damen(feld, 3, 3), (std::vector<zelle>{{0, 0}, {1, 2}}));
}

// ---- Setting and removing --------------------------------------------------------------

struct Zug {
    // Column before row, the order in which dameSetzen takes them and the reverse of `zelle`.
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
    // The cell must be free before the queen is set. An attacked cell holds a count that the
    // queen's mark would overwrite, and the board could not be restored from it.
    ASSERT_EQ(feld[GetParam().zeile][GetParam().spalte], 0);
    brett vorher;
    std::memcpy(vorher, feld, sizeof(brett));

    dameSetzen(feld, n, m, GetParam().spalte, GetParam().zeile);
    EXPECT_EQ(feld[GetParam().zeile][GetParam().spalte], dameFeld);
    dameLoeschen(feld, n, m, GetParam().spalte, GetParam().zeile);
    // The comparison also covers the counts raised by the first queen, so removing must subtract
    // exactly what setting added and not clear the cells.
    EXPECT_TRUE(gleich(feld, vorher));
}

// The four corners and two cells near the standing queen. None is attacked by her: column 0, row 0
// lies 3 columns and 2 rows away, and unequal distances other than zero mean no shared line.
INSTANTIATE_TEST_SUITE_P(FreeCells, DamenproblemSetAndRemove,
                         testing::Values(Zug{0, 0}, Zug{6, 0}, Zug{0, 4}, Zug{6, 4}, Zug{5, 3},
                                         Zug{1, 3}));

TEST(Damenproblem, SetQueenRaisesEachAttackedCellOnce) {
    brett feld;
    leeresBrett(feld, 5, 4);
    dameSetzen(feld, 5, 4, 2, 1);
    // The queen stands in column 2 of row 1. Each attacked cell holds exactly 1, so neighbours
    // must not be counted once for the row or column and again for a diagonal.
    const std::int32_t erwartet[4][5] = {
        {0, 1, 1, 1, 0}, {1, 1, -1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(feld[i][j], erwartet[i][j]) << "row " << i << ", column " << j;
        }
    }
    // The nearest cells beyond the right and the lower edge, where a loop running one too far
    // would write.
    EXPECT_EQ(feld[0][5], markiert);
    EXPECT_EQ(feld[4][0], markiert);
}

TEST(Damenproblem, InitClearsOnlyTheCellsInUse) {
    brett feld;
    // Filled with a value other than 0, so that cleared and untouched cells can be told apart.
    for (auto& zeile : feld) {
        for (auto& z : zeile) {
            z = 3;
        }
    }
    init(feld, 4, 2);
    for (int i = 0; i < maxBoardSize; ++i) {
        for (int j = 0; j < maxBoardSize; ++j) {
            ASSERT_EQ(feld[i][j], (i < 2 && j < 4) ? 0 : 3) << "row " << i << ", column " << j;
        }
    }
    // No columns, then a negative number of rows: neither call may clear anything. The cell in row
    // 0, column 4 lies outside the four columns cleared above, so it must still hold 3.
    init(feld, 0, 5);
    init(feld, 5, -1);
    EXPECT_EQ(feld[0][4], 3);
}

// ---- The search against the board scan it stands for ------------------------------------

// Every event of a search in its order: a call, or a queen set or taken on her cell.
struct Ereignisse {
    std::vector<std::uint32_t> folge;
    // The number of queens is dropped and a call is recorded as plain 0. Sets and takes can never
    // be 0, because their kind is at least 1.
    void aufruf(std::int32_t) { folge.push_back(0); }
    void gesetzt(std::int32_t c, std::int32_t r) { folge.push_back(zug(1, c, r)); }
    void genommen(std::int32_t c, std::int32_t r) { folge.push_back(zug(2, c, r)); }
    static std::uint32_t zug(std::uint32_t art, std::int32_t c, std::int32_t r) {
        // The kind sits above bit 16, the row in bits 8 to 15 and the column in bits 0 to 7, so
        // both must stay below 256. Setting a queen in row 1, column 3 gives 65536 + 256 + 3 =
        // 65795.
        return art << 16 | static_cast<std::uint32_t>(r) << 8 | static_cast<std::uint32_t>(c);
    }
};

std::string inWorten(std::uint32_t ereignis) {
    if (ereignis == 0) {
        return "call";
    }
    // Undoes the packing: 65795 becomes "set row 1 column 3". The shifts bind more tightly than
    // the & after them.
    return std::string(ereignis >> 16 == 1 ? "set" : "take") + " row " +
           std::to_string(ereignis >> 8 & 0xFF) + " column " + std::to_string(ereignis & 0xFF);
}

// Where two runs part: their first differing event, in words; empty when they agree.
std::string ersterUnterschied(const Ereignisse& erwartet, const Ereignisse& gesehen) {
    const std::size_t kuerzer = std::min(erwartet.folge.size(), gesehen.folge.size());
    // The loop goes one index past the shorter run, to notice when one run is merely the beginning
    // of the other. With 3 and 5 events that agree as far as they go, the difference is event 3,
    // where "the end" was expected.
    for (std::size_t i = 0; i <= kuerzer; ++i) {
        if (i == kuerzer && erwartet.folge.size() == gesehen.folge.size()) {
            return "";
        }
        if (i == kuerzer || erwartet.folge[i] != gesehen.folge[i]) {
            const auto wort = [i](const Ereignisse& e) {
                // At the extra index one of the runs has no event, so the index is checked before
                // it is used.
                return i < e.folge.size() ? inWorten(e.folge[i]) : std::string("the end");
            };
            return "event " + std::to_string(i) + ": expected " + wort(erwartet) + ", got " +
                   wort(gesehen);
        }
    }
    return "";
}

// Runs dame and klassischeDame on copies of the board and wants the same result, the same
// events and the same board afterwards, every cell of it.
void wieDerBrettScan(const brett& start, std::int32_t anzahl, std::int32_t n, std::int32_t m) {
    brett klassisch;
    brett schnell;
    std::memcpy(klassisch, start, sizeof(brett));
    std::memcpy(schnell, start, sizeof(brett));
    Ereignisse erwartet;
    Ereignisse gesehen;
    // klassischeDame supplies the expected result, events and board; dame is measured against it
    // on a second copy.
    const std::int32_t ergebnis = klassischeDame(anzahl, klassisch, n, m, erwartet);
    EXPECT_EQ(dame(anzahl, schnell, n, m, gesehen), ergebnis);
    // Comparing the difference with an empty string makes a failure name the first event that
    // departs, not print two long lists of numbers.
    EXPECT_EQ(ersterUnterschied(erwartet, gesehen), "");
    EXPECT_TRUE(gleich(schnell, klassisch));
    // And without an observer, as the program runs it.
    std::memcpy(schnell, start, sizeof(brett));
    // The fresh copy matters: after a successful run the board is full of queens, and a second
    // search would start among them.
    EXPECT_EQ(dame(anzahl, schnell, n, m), ergebnis);
    EXPECT_TRUE(gleich(schnell, klassisch));
}

TEST(DamenproblemAgainstTheBoardScan, EverySmallBoardWithEveryCount) {
    for (std::int32_t m = 0; m <= 6; ++m) {
        for (std::int32_t n = 0; n <= 6; ++n) {
            // Counts run from below zero to one more than can fit. On 5 rows and 3 columns that is
            // -1 to 4, and the fourth queen would have no column of her own.
            for (std::int32_t anzahl = -1; anzahl <= std::min(m, n) + 1; ++anzahl) {
                SCOPED_TRACE(std::to_string(anzahl) + " on " + std::to_string(m) + "x" +
                             std::to_string(n));
                brett feld;
                leeresBrett(feld, n, m);
                wieDerBrettScan(feld, anzahl, n, m);
            }
        }
    }
}

TEST(DamenproblemAgainstTheBoardScan, LargerAndLongBoards) {
    const Anfrage faelle[] = {
        {"SevenOnSevenBySeven", 7, 7, 7, 1},  {"EightOnEightByEight", 8, 8, 8, 1},
        {"NineOnNineByNine", 9, 9, 9, 1},     {"TenOnTenByTen", 10, 10, 10, 1},
        {"FiveOnFiveByNine", 5, 9, 5, 1},     {"FiveOnNineByFive", 9, 5, 5, 1},
        {"SixOnFiveBySix", 5, 6, 6, 0},       {"TwoOnTwoByFifty", 2, 50, 2, 1},
        {"TwoOnFiftyByTwo", 50, 2, 2, 1},     {"TwoOnOneByFifty", 1, 50, 2, 0},
        {"OneOnFiftyByOne", 50, 1, 1, 1},     {"TwelveOnFiftyByFifty", 50, 50, 12, 1},
        {"ThreeOnFiftyByThree", 50, 3, 3, 1},
    };
    for (const Anfrage& fall : faelle) {
        SCOPED_TRACE(fall.name);
        brett feld;
        leeresBrett(feld, fall.spalten, fall.zeilen);
        brett probe;
        std::memcpy(probe, feld, sizeof(brett));
        // Checked against a fixed answer first, because the comparison that follows would also
        // pass if both searches were wrong in the same way. It runs on a copy so that `feld` is
        // still empty afterwards.
        ASSERT_EQ(dame(fall.anzahl, probe, fall.spalten, fall.zeilen), fall.ergebnis);
        wieDerBrettScan(feld, fall.anzahl, fall.spalten, fall.zeilen);
    }
}

// Queens set at random cells first, so that the search starts among them: boards of every
// shape up to 50 x 50, with a few free cells scattered anywhere, up to the last rows and
// columns, which searches that fit and searches that do not try in every order.
TEST(DamenproblemAgainstTheBoardScan, BoardsWithQueensStandingAlready) {
    // A fixed seed gives the same boards on each run. The standard defines the generator's
    // sequence, and a plain remainder keeps the results equal on all platforms, which
    // uniform_int_distribution does not promise.
    std::mt19937 zufall(32);
    const auto bis = [&](std::int32_t grenze) {
        // Yields 0 to grenze - 1, so `grenze` must be positive.
        return static_cast<std::int32_t>(zufall() % static_cast<std::uint32_t>(grenze));
    };
    for (int versuch = 0; versuch < 200; ++versuch) {
        // A third of the boards have the full number of rows, another third the full number of
        // columns, and the rest have both sides at random from 1 up.
        const std::int32_t m = versuch % 3 == 0 ? maxBoardSize : bis(maxBoardSize) + 1;
        const std::int32_t n = versuch % 3 == 1 ? maxBoardSize : bis(maxBoardSize) + 1;
        brett feld;
        leeresBrett(feld, n, m);
        // As many tries as the shorter side: most boards are left with few free cells.
        for (std::int32_t k = 0; k < std::min(m, n); ++k) {
            const std::int32_t c = bis(n);
            const std::int32_t r = bis(m);
            // A queen is set only on a free cell. That keeps the standing queens from attacking
            // one another and the counts correct; a try that hits an occupied or attacked cell is
            // simply lost.
            if (feld[r][c] == 0) {
                dameSetzen(feld, n, m, c, r);
            }
        }
        const std::int32_t anzahl = bis(4) + 1;
        SCOPED_TRACE(std::to_string(anzahl) + " more on " + std::to_string(m) + "x" +
                     std::to_string(n) + " after try " + std::to_string(versuch));
        wieDerBrettScan(feld, anzahl, n, m);
    }
}

} // namespace

// ---- One queen a row --------------------------------------------------------------------

// The search one queen a row as a learner writes it down, on a list of queens instead of
// counts: each level tries the rows after the queen set before, while a row is left for
// every queen still to come, and in each row every cell that no standing queen attacks.
class ZeilenModell {
  public:
    // The board is only read here, to list the queens already on it; the search itself works on
    // that list. The model keeps a reference to the events, so they must outlive it.
    ZeilenModell(const brett& feld, std::int32_t n, std::int32_t m, Ereignisse& ereignisse)
        : n_(n), m_(m), ereignisse_(ereignisse), stehend_(damen(feld, n, m)) {}

    std::int32_t suche(std::int32_t anzahl, std::int32_t ab = 0) {
        // Recorded before the check for zero, so the innermost call, with no queen left to set, is
        // an event as well.
        ereignisse_.aufruf(anzahl);
        if (anzahl <= 0) {
            return 1;
        }
        // The upper bound keeps a row for each queen still missing. With 2 to set on 4 rows, this
        // level stops at row 2 and leaves row 3 for the other. If too few rows are left, the loop
        // does not run and the answer is 0.
        for (std::int32_t r = ab; r <= m_ - anzahl; ++r) {
            for (std::int32_t c = 0; c < n_; ++c) {
                // Queens that stood there from the start are in the list too, so a row holding one
                // of them offers no free cell and is passed over.
                if (angreifer(stehend_, r, c) != 0) {
                    continue;
                }
                stehend_.emplace_back(r, c);
                ereignisse_.gesetzt(c, r);
                // The next level starts one row further down, as a second queen in this row would
                // be attacked. On success the return skips the removal below, so the placement
                // stays in the list.
                if (suche(anzahl - 1, r + 1) == 1) {
                    return 1;
                }
                stehend_.pop_back();
                ereignisse_.genommen(c, r);
            }
        }
        return 0;
    }

    // After a success the queens from the start come first and the added ones follow, which need
    // not be scan order. After a failure only the former are left.
    const std::vector<zelle>& stehend() const { return stehend_; }

  private:
    std::int32_t n_;
    std::int32_t m_;
    Ereignisse& ereignisse_;
    std::vector<zelle> stehend_;
};

// The row-by-row search and the model on copies of the board: the same result, the same
// events, and on success the queens of the model with true attack counts around them.
void wieDasZeilenModell(const brett& start, std::int32_t anzahl, std::int32_t n, std::int32_t m) {
    brett feld;
    std::memcpy(feld, start, sizeof(brett));
    Ereignisse erwartet;
    Ereignisse gesehen;
    // The model reads `start` without changing it, so only the search under test needs a copy.
    ZeilenModell modell(start, n, m, erwartet);
    const std::int32_t ergebnis = modell.suche(anzahl);
    // Being fatal, this leaves the helper when the answers differ, but the calling test continues
    // with its next board.
    ASSERT_EQ(dame(damenVariante::zeilenweise, anzahl, feld, n, m, gesehen), ergebnis);
    EXPECT_EQ(ersterUnterschied(erwartet, gesehen), "");
    if (ergebnis == 0) {
        // A failed search must restore the counts as well as the queens, outside cells included.
        EXPECT_TRUE(gleich(feld, start));
        return;
    }
    // Sorting is needed because damen() lists queens in scan order, while a queen that stood in a
    // lower row from the start precedes the added ones in the model's list.
    std::vector<zelle> sortiert = modell.stehend();
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(damen(feld, n, m), sortiert);
    for (std::int32_t i = 0; i < m; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            if (feld[i][j] != dameFeld) {
                // Counts are checked for all queens together, those from the start and those
                // added.
                ASSERT_EQ(feld[i][j], angreifer(sortiert, i, j)) << "row " << i << ", column " << j;
            }
        }
    }
}

TEST(DamenproblemRowByRow, MakesTheModelsStepsOnEverySmallBoardWithEveryCount) {
    for (std::int32_t m = 0; m <= 6; ++m) {
        for (std::int32_t n = 0; n <= 6; ++n) {
            for (std::int32_t anzahl = -1; anzahl <= std::min(m, n) + 1; ++anzahl) {
                SCOPED_TRACE(std::to_string(anzahl) + " on " + std::to_string(m) + "x" +
                             std::to_string(n));
                brett feld;
                leeresBrett(feld, n, m);
                wieDasZeilenModell(feld, anzahl, n, m);
            }
        }
    }
}

TEST(DamenproblemRowByRow, MakesTheModelsStepsAmongQueensStandingAlready) {
    std::mt19937 zufall(34);
    const auto bis = [&](std::int32_t grenze) {
        return static_cast<std::int32_t>(zufall() % static_cast<std::uint32_t>(grenze));
    };
    for (int versuch = 0; versuch < 200; ++versuch) {
        const std::int32_t m = bis(12) + 1;
        const std::int32_t n = bis(12) + 1;
        brett feld;
        leeresBrett(feld, n, m);
        // Up to three tries. Fewer queens may result, since a try on a cell that is not free sets
        // none.
        for (std::int32_t k = bis(4); k > 0; --k) {
            const std::int32_t c = bis(n);
            const std::int32_t r = bis(m);
            if (feld[r][c] == 0) {
                dameSetzen(feld, n, m, c, r);
            }
        }
        // Between 1 and the length of the shorter side. With queens standing already this can be
        // more than fits, so the failing branch of the comparison can be reached too.
        const std::int32_t anzahl = bis(std::min(m, n)) + 1;
        SCOPED_TRACE(std::to_string(anzahl) + " more on " + std::to_string(m) + "x" +
                     std::to_string(n) + " after try " + std::to_string(versuch));
        wieDasZeilenModell(feld, anzahl, n, m);
    }
}

// n queens on n x n for n = 1 to 8: the model's counts, the classic's answer and board
// (both find the first placement in scan order), and never more calls than the classic.
TEST(DamenproblemRowByRow, CountsAsTheModelAndFindsTheClassicsBoardWithFewerCalls) {
    // For n = 2 and n = 3 no placement exists. Both searches then answer 0 and must leave their
    // boards empty, so the comparison of boards holds there too.
    for (std::int32_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        brett leer;
        leeresBrett(leer, n, n);
        Ereignisse modellSchritte;
        ZeilenModell modell(leer, n, n, modellSchritte);
        const std::int32_t ergebnis = modell.suche(n);

        brett zeilenweise;
        brett klassisch;
        std::memcpy(zeilenweise, leer, sizeof(brett));
        std::memcpy(klassisch, leer, sizeof(brett));
        Ereignisse zeilenSchritte;
        Ereignisse klassischeSchritte;
        ASSERT_EQ(dame(damenVariante::zeilenweise, n, zeilenweise, n, n, zeilenSchritte), ergebnis);
        ASSERT_EQ(dame(damenVariante::klassisch, n, klassisch, n, n, klassischeSchritte), ergebnis);
        // These sizes count calls, sets and takes together. For n = 4 the model sets 8 queens,
        // takes 4 back and makes 9 calls, 21 events in all.
        EXPECT_EQ(zeilenSchritte.folge.size(), modellSchritte.folge.size());
        EXPECT_TRUE(gleich(zeilenweise, klassisch));
        // Equality has to be allowed, since on the smallest boards there is no detour to save. For
        // n = 4 the classic search already needs 34 events for its sets and takes alone.
        EXPECT_LE(zeilenSchritte.folge.size(), klassischeSchritte.folge.size());
    }
}
