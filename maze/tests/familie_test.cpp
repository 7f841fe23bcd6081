#include "familie.h"
#include "labyrinth.h"

#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

using namespace maze;

namespace {

using maze::baueFamilienLabyrinth;
using maze::familienLabyrinth;

// Counts what the search does, as the programs' counting observer does.
struct Zaehler {
    std::int64_t aufrufe = 0;
    std::int64_t freigaben = 0;
    void aufruf() { ++aufrufe; }
    void betreten(std::int32_t, std::int32_t, std::int32_t) {}
    void freigegeben(std::int32_t, std::int32_t) { ++freigaben; }
    void gemerkt(std::int32_t, std::int32_t) { ++gemerkte; }
    std::int64_t gemerkte = 0;
};

bool inTasche(const familienLabyrinth& l, std::int32_t x, std::int32_t y) {
    return x >= l.taschenSpalte && x < l.taschenSpalte + l.taschenSeite && y >= l.taschenZeile &&
           y < l.taschenZeile + l.taschenSeite;
}

// The paths without repeated cells that start at the room's top-left cell and stay on its
// free cells, the one-cell path included, enumerated with the cells used as bits on a
// stack of its own rather than by marking the grid as the search does.
std::int64_t pfadeInDerTasche(const gitter& lab, const familienLabyrinth& l) {
    const std::int32_t k = l.taschenSeite;
    auto bit = [&](std::int32_t x, std::int32_t y) { return std::uint64_t{1} << (y * k + x); };
    struct stand {
        std::int32_t x;
        std::int32_t y;
        std::uint64_t benutzt;
    };
    std::vector<stand> stapel{{0, 0, bit(0, 0)}};
    std::int64_t pfade = 0;
    while (!stapel.empty()) {
        const stand s = stapel.back();
        stapel.pop_back();
        ++pfade;
        const std::pair<std::int32_t, std::int32_t> schritte[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (const auto& [dx, dy] : schritte) {
            const std::int32_t x = s.x + dx;
            const std::int32_t y = s.y + dy;
            if (x >= 0 && x < k && y >= 0 && y < k && (s.benutzt & bit(x, y)) == 0 &&
                lab[l.taschenZeile + y][l.taschenSpalte + x] == frei) {
                stapel.push_back({x, y, s.benutzt | bit(x, y)});
            }
        }
    }
    return pfade;
}

std::int64_t freieFelderAusserhalb(const gitter& lab, const familienLabyrinth& l) {
    std::int64_t anzahl = 0;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            anzahl += lab[y][x] == frei && !inTasche(l, x, y) ? 1 : 0;
        }
    }
    return anzahl;
}

// Runs the real search from the start, with the counting observer.
Zaehler suche(gitter& lab, const familienLabyrinth& l, std::int32_t& ergebnis) {
    Zaehler zaehler;
    ergebnis = sucheWeg(lab, l.spalten, l.zeilen, 0, 0, zaehler);
    return zaehler;
}

class FamilienLabyrinth : public testing::TestWithParam<std::int32_t> {};

TEST_P(FamilienLabyrinth, MakesTheSearchWalkEveryPathOfTheRoomBeforeTheWay) {
    const std::int32_t k = GetParam();
    gitter lab = {};
    const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
    ASSERT_EQ(wegMoeglich(lab, l.spalten, l.zeilen), 1) << "the exit must be reachable";
    const std::int64_t tasche = pfadeInDerTasche(lab, l);
    const std::int64_t aussen = freieFelderAusserhalb(lab, l);

    std::int32_t ergebnis = 0;
    const Zaehler zaehler = suche(lab, l, ergebnis);
    EXPECT_EQ(ergebnis, 1);
    // Each path of the room is one call, and each free cell outside it is entered once.
    EXPECT_EQ(zaehler.aufrufe, tasche + aussen);
    // The way is the top row and the right-hand column; the door and the room were freed.
    std::int64_t wegFelder = 0;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            const bool aufDemWeg = y == 0 || x == l.spalten - 1;
            EXPECT_EQ(lab[y][x] == weg, aufDemWeg) << "cell " << x << "," << y;
            wegFelder += lab[y][x] == weg ? 1 : 0;
        }
    }
    EXPECT_EQ(zaehler.freigaben, zaehler.aufrufe - wegFelder);
}

INSTANTIATE_TEST_SUITE_P(Groessen, FamilienLabyrinth, testing::Values(1, 2, 3, 4, 5),
                         testing::PrintToStringParamName());

// The calls a teacher counted on such mazes, by shell loops over the plain program.
TEST(FamilienLabyrinth, NeedsTheCallsReportedForPocketsOfTwoToFive) {
    const std::vector<std::pair<std::int32_t, std::int64_t>> berichtet = {
        {2, 16}, {3, 90}, {4, 2124}, {5, 153760}};
    for (const auto& [k, aufrufe] : berichtet) {
        gitter lab = {};
        const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
        std::int32_t ergebnis = 0;
        EXPECT_EQ(suche(lab, l, ergebnis).aufrufe, aufrufe) << "k = " << k;
    }
}

TEST(FamilienLabyrinth, HasAnOpenRoomWalledAllRoundButForTheDoorUnderTheStart) {
    for (const std::int32_t k : {maze::kleinsteTasche, 3, maze::groessteTasche}) {
        SCOPED_TRACE(k);
        gitter lab;
        for (auto& zeile : lab) {
            for (auto& zelle : zeile) {
                zelle = 7;
            }
        }
        const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
        EXPECT_EQ(l.spalten, k + 2);
        EXPECT_EQ(l.zeilen, k + 3);
        EXPECT_EQ(l.taschenSeite, k);
        ASSERT_LE(l.spalten, maxBoardSize);
        ASSERT_LE(l.zeilen, maxBoardSize);
        EXPECT_EQ(lab[0][0], frei);
        EXPECT_EQ(lab[l.zeilen - 1][l.spalten - 1], frei);
        const std::pair<std::int32_t, std::int32_t> tuer{0, 1};
        EXPECT_EQ(lab[tuer.second][tuer.first], frei);
        for (std::int32_t y = 0; y < maxBoardSize; ++y) {
            for (std::int32_t x = 0; x < maxBoardSize; ++x) {
                if (x >= l.spalten || y >= l.zeilen) {
                    ASSERT_EQ(lab[y][x], 7) << "a cell outside the maze changed";
                    continue;
                }
                if (inTasche(l, x, y)) {
                    ASSERT_EQ(lab[y][x], frei);
                    continue;
                }
                // Outside the room, a free neighbour of a room cell can only be the door.
                const bool nebenTasche = inTasche(l, x - 1, y) || inTasche(l, x + 1, y) ||
                                         inTasche(l, x, y - 1) || inTasche(l, x, y + 1);
                if (nebenTasche && std::make_pair(x, y) != tuer) {
                    ASSERT_EQ(lab[y][x], wand) << "cell " << x << "," << y;
                }
            }
        }
    }
}

// With memory every free cell of the member is entered once: the room, the door, the top row
// and the right-hand column, (k + 1)^2 + 4 cells; all but the way are left remembered.
class FamilienLabyrinthWithMemory : public testing::TestWithParam<std::int32_t> {};

TEST_P(FamilienLabyrinthWithMemory, EntersEachFreeCellOnceSoTheCallsGrowWithTheCells) {
    const std::int32_t k = GetParam();
    gitter lab = {};
    const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
    std::int64_t freie = 0;
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            freie += lab[y][x] == frei ? 1 : 0;
        }
    }
    ASSERT_EQ(freie, (k + 1) * (k + 1) + 4);
    Zaehler zaehler;
    std::int32_t ergebnis = 0;
    ergebnis = sucheWeg(wegVariante::merken, lab, l.spalten, l.zeilen, 0, 0, zaehler);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(zaehler.aufrufe, freie);
    EXPECT_EQ(zaehler.freigaben, 0);
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            const bool aufDemWeg = y == 0 || x == l.spalten - 1;
            const bool innen = inTasche(l, x, y) || (x == 0 && y == 1);
            EXPECT_EQ(lab[y][x], aufDemWeg ? weg
                                 : innen   ? gemerkt
                                           : wand)
                << "cell " << x << "," << y;
        }
    }
    EXPECT_EQ(zaehler.gemerkte, k * k + 1);
}

INSTANTIATE_TEST_SUITE_P(Groessen, FamilienLabyrinthWithMemory, testing::Values(1, 2, 3, 4, 5, 6),
                         testing::PrintToStringParamName());

} // namespace
