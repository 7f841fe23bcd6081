// The watched search: the same answer as the plain one, and the counts, the trace lines and
// the observer's events all telling the same story.
#include "damenanzeige.h"
#include "damenproblem.h"

#include "common/testing/capture.h"
#include "common/testing/scripted_stage.h"
#include "common/testing/text.h"
#include "common/testing/trace_record.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace queens;

namespace {

// Writes down every event, in the trace's own words.
struct Mitschrift {
    long long aufrufe = 0;
    TraceRecord schritte;
    void aufruf(std::int32_t) { ++aufrufe; }
    void gesetzt(std::int32_t c, std::int32_t r) { schritte.add("setzen", r, c); }
    void genommen(std::int32_t c, std::int32_t r) { schritte.add("nehmen", r, c); }
};

// One request to the search. Rows come before columns here, but init and dame take columns first.
// A mix-up stays hidden on square boards and shows only on cases such as TwoOnTwoByFive, which is
// 2 rows by 5 columns.
struct Anfrage {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t anzahl;
};

// GoogleTest finds this by the type of its argument, and PrintToStringParamName makes the printed
// text part of the test's name. So each name has to be unique within its suite and hold only
// letters, digits and underscores.
void PrintTo(const Anfrage& a, std::ostream* os) {
    *os << a.name;
}

class WatchedPlacement : public testing::TestWithParam<Anfrage> {};

// Runs the same request three times on separate boards: without an observer, with the Mitschrift,
// and through watch::run with trace and counting on. The first run gives the expected answer, and
// the second gives the steps that the third's printed text and counts are held against.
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
    // Compares the whole array, including cells outside the requested rows and columns. That works
    // because both boards start as all zeros, so a stray write anywhere on one of them shows up.
    EXPECT_EQ(std::memcmp(ohne, mit, sizeof(brett)), 0);

    watch::plan spurUndZaehlung;
    spurUndZaehlung.trace = true;
    spurUndZaehlung.count = true;
    // The run is given the same board and sizes that the lambda below hands to dame. The lambda
    // takes its observer as auto& because the run, not the test, picks the observer's type.
    watch::run<damenSuche> suche(spurUndZaehlung,
                                 damenSuche{gezaehlt, a.spalten, a.zeilen, a.anzahl});
    std::int32_t ergebnis = -1;
    // printedBy captures what is printed while the lambda runs, so the whole search has to happen
    // inside it. The answer leaves through ergebnis, because the return value of printedBy is the
    // text.
    const std::string spur = printedBy([&] {
        ergebnis = suche([&](auto& beobachter) {
            return dame(a.anzahl, gezaehlt, a.spalten, a.zeilen, beobachter);
        });
    });
    EXPECT_EQ(ergebnis, erwartet);

    // Read only after the search has run, since these are the counts at its end.
    const damenStand& stand = suche.counted();
    EXPECT_EQ(spur, mitschrift.schritte.text());
    EXPECT_EQ(stand.aufrufe, mitschrift.aufrufe);
    EXPECT_EQ(stand.gesetzt, mitschrift.schritte.count("setzen"));
    EXPECT_EQ(stand.genommen, mitschrift.schritte.count("nehmen"));
    // Every placement is followed by one call, and the first call has none before it.
    EXPECT_EQ(stand.aufrufe, stand.gesetzt + 1);
    // For 4 queens on 4 x 4 this is 19 placements less 15 removals, which leaves 4 standing.
    EXPECT_EQ(stand.stehend, stand.gesetzt - stand.genommen);
    // A successful search leaves its queens on the board, and a failed one has taken back all it
    // set. The max keeps the expected number from going below zero if a request asks for fewer
    // than no queens.
    EXPECT_EQ(stand.stehend, erwartet == 1 ? std::max(a.anzahl, 0) : 0);
}

// A run that looks at the counts every seventh call, as the progress line does every few
// thousand, and keeps what it saw.
struct Blicke {
    using stepType = damenZug;
    using countType = damenStand;
    static constexpr int callsPerLook = 7;

    damenSuche suche;
    std::vector<damenStand> gesehen;
    const damenSuche& search() const { return suche; }
    void report(const damenZug&) {}
    void look(const damenStand& stand) { gesehen.push_back(stand); }
    void end() {}
};

// The counts counted one by one, kept at the calls where Blicke looks.
struct Nachgezaehlt {
    damenStand stand;
    std::vector<damenStand> beiBlicken;
    void aufruf(std::int32_t) {
        if (++stand.aufrufe % Blicke::callsPerLook == 0) {
            beiBlicken.push_back(stand);
        }
    }
    void gesetzt(std::int32_t, std::int32_t) {
        ++stand.gesetzt;
        ++stand.stehend;
    }
    void genommen(std::int32_t, std::int32_t) {
        ++stand.genommen;
        --stand.stehend;
    }
};

std::string inZahlen(const damenStand& s) {
    return std::to_string(s.aufrufe) + " calls, " + std::to_string(s.gesetzt) + " set, " +
           std::to_string(s.genommen) + " taken, " + std::to_string(s.stehend) + " standing";
}

std::vector<std::string> inZahlen(const std::vector<damenStand>& staende) {
    std::vector<std::string> zeilen;
    for (const damenStand& s : staende) {
        zeilen.push_back(inZahlen(s));
    }
    return zeilen;
}

// Also on a board with a queen standing in its last cell before the search, which the
// counts leave out.
TEST_P(WatchedPlacement, CountingAloneHasTheSameFiguresAtEveryLookAndAtTheEnd) {
    const Anfrage& a = GetParam();
    for (const bool mitDame : {false, true}) {
        SCOPED_TRACE(mitDame ? "a queen standing" : "an empty board");
        brett einzeln = {};
        if (mitDame) {
            dameSetzen(einzeln, a.spalten, a.zeilen, a.spalten - 1, a.zeilen - 1);
        }
        brett abgeleitet;
        std::memcpy(abgeleitet, einzeln, sizeof(brett));
        Nachgezaehlt erwartet;
        const std::int32_t ergebnis = dame(a.anzahl, einzeln, a.spalten, a.zeilen, erwartet);

        Blicke lauf{{abgeleitet, a.spalten, a.zeilen, a.anzahl}, {}};
        damenBeobachter<Blicke, false> zaehler(lauf);
        EXPECT_EQ(dame(a.anzahl, abgeleitet, a.spalten, a.zeilen, zaehler), ergebnis);
        EXPECT_EQ(inZahlen(lauf.gesehen), inZahlen(erwartet.beiBlicken));
        EXPECT_EQ(inZahlen(zaehler.counts()), inZahlen(erwartet.stand));
    }
}

// The set mixes solvable boards, boards too small for their queens, a board that is not square,
// and a request for no queens. That last one makes a single call and no placement, so the rule of
// one more call than placements still holds at 1 = 0 + 1.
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
    // These steps show the first dead end. With queens at row 1, column 1 and row 2, column 3, the
    // only free cell is row 4, column 2. No fourth queen fits after it, so the third and then the
    // second are taken back.
    const std::vector<std::string> anfang(mitschrift.schritte.steps.begin(),
                                          mitschrift.schritte.steps.begin() + 5);
    EXPECT_EQ(anfang, (std::vector<std::string>{"setzen 1 1", "setzen 2 3", "setzen 4 2",
                                                "nehmen 4 2", "nehmen 2 3"}));
    // The last placement completes the solution with columns 2, 4, 1 and 3 in rows 1 to 4. Nothing
    // is removed after it, because success ends the search.
    EXPECT_EQ(mitschrift.schritte.steps.back(), "setzen 4 3");
}

TEST(WatchedPlacementFigures, CountsPrintOneALineInTheirOwnWords) {
    // stehend is left at its default, as the printed lines do not include it.
    damenStand stand;
    stand.aufrufe = 20;
    stand.gesetzt = 19;
    stand.genommen = 15;
    // Two calls in one capture cover both forms of the closing line: nullptr prints none, and a
    // text is printed as a line of its own after the time.
    EXPECT_EQ(printedBy([&] {
                  zaehlungAusgeben(stand, 3, nullptr);
                  zaehlungAusgeben(damenStand{}, 0, "Ohne Suche.");
              }),
              "Aufrufe von dame: 20\nDamen gesetzt: 19\nDamen genommen: 15\n"
              "Zeit der Suche: 3 ms\n"
              "Aufrufe von dame: 0\nDamen gesetzt: 0\nDamen genommen: 0\n"
              "Zeit der Suche: 0 ms\nOhne Suche.\n");
}

// ---------------------------------------------------------------------------------------
// The picture's explanations, each checked against what the steps themselves say.

// The steps exactly as the picture gets them: the observer of a watched run, on a run that
// keeps them.
struct Sammler {
    using stepType = damenZug;
    using countType = damenStand;
    static constexpr int callsPerLook = 4096;
    // Filled by report in the order of the search, so the step numbered k in the picture is at
    // index k - 1. look and end do nothing, so report alone leaves anything behind.
    std::vector<damenZug> zuege;
    void look(const damenStand&) {}
    void report(const damenZug& zug) { zuege.push_back(zug); }
    void end() {}
};

std::vector<damenZug> zuegeDerSuche(std::int32_t anzahl, std::int32_t n, std::int32_t m,
                                    damenVariante variante = damenVariante::klassisch) {
    brett feld = {};
    Sammler sammler;
    damenBeobachter<Sammler, true> beobachter(sammler);
    dame(variante, anzahl, feld, n, m, beobachter);
    return sammler.zuege;
}

// What each step should say, worked out from the order of the steps alone: a placement
// comes from the start of the scan unless a removal of the same queen's level came just
// before it; a removal's next queen had as many free cells as it was tried on; a set of
// queens is done with at the removal of one of them, and built again when it stands once
// more.
struct Erwartung {
    // For a placement the tests compare the queen's number and the cell tried before it. For a
    // removal they compare the queen's number and the count of free cells tried for the next one.
    damenGrund grund;
    std::int32_t tiefe = 0;       // calls of dame running
    long long wiederholungen = 0; // placements so far onto a set done with
    // Zero can mean "none" because steps are numbered from 1.
    long long erledigtBei = 0;    // the step the standing set was done with, or 0
    std::size_t stehend = 0;
};

// Replays the steps with a stack of placements, the set of occupied cells, and a map from sets
// done with to the step that finished them. The map's key is a sorted set, so the same cells match
// in whatever order they were filled. The default of -1 turns into the largest size_t, which means
// no limit.
std::vector<Erwartung> erwartungen(const std::vector<damenZug>& zuege, std::size_t grenze = -1) {
    std::vector<Erwartung> ergebnis;
    std::vector<std::size_t> stapel; // the placements standing
    std::set<std::int32_t> menge;
    std::map<std::set<std::int32_t>, long long> erledigt;
    long long wiederholt = 0;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const damenZug& zug = zuege[i];
        const long long schritt = static_cast<long long>(i) + 1;
        // Gives each cell its own number, as long as columns stay below maxBoardSize.
        const std::int32_t feld = zug.r * maxBoardSize + zug.c;
        Erwartung e;
        if (zug.gesetzt) {
            e.grund.dame = static_cast<std::int32_t>(stapel.size()) + 1;
            // A placement straight after a removal carries on the scan of the same call, so the
            // cell just vacated is the one tried before it. After another placement a new call
            // begins, and its scan starts at the first cell.
            if (i > 0 && !zuege[i - 1].gesetzt) {
                e.grund.vorherC = zuege[i - 1].c;
                e.grund.vorherR = zuege[i - 1].r;
            }
            stapel.push_back(i);
            menge.insert(feld);
            e.tiefe = e.grund.dame;
            // Looked up after the new cell is in the set. On 4 x 4 with 4 queens, step 13
            // completes the cells row 1 column 1, row 2 column 4 and row 3 column 2. Step 8 was
            // done with these in another order, so this is the first repeat.
            if (erledigt.count(menge) != 0) {
                ++wiederholt;
            }
        } else {
            e.grund.dame = static_cast<std::int32_t>(stapel.size());
            // Counts the placements one level deeper made since this queen was set. In the 4 x 4
            // search the queen removed at step 5 was set at step 2, and only step 3 placed a third
            // queen in between, so the count is 1. Deeper placements are left out by their
            // stehend.
            for (std::size_t j = stapel.back() + 1; j < i; ++j) {
                if (zuege[j].gesetzt && zuege[j].stand.stehend == e.grund.dame + 1) {
                    ++e.grund.freieFelder;
                }
            }
            // Has to come before the cell is erased, because the set done with still includes the
            // queen being removed. A set already known keeps its first step, and once the limit is
            // reached new sets are dropped.
            if (erledigt.count(menge) == 0 && erledigt.size() < grenze) {
                erledigt.emplace(menge, schritt);
            }
            // The call that set the queen is the one that takes it back, so it is still running.
            // The depth is therefore the queen's own number, the same as at its placement.
            e.tiefe = e.grund.dame;
            stapel.pop_back();
            menge.erase(feld);
        }
        // After a removal this looks up the queens that are left, not the set just recorded. They
        // can be a repeat themselves if they were done with earlier in another order.
        const auto bei = erledigt.find(menge);
        e.erledigtBei = bei != erledigt.end() && bei->second < schritt ? bei->second : 0;
        e.wiederholungen = wiederholt;
        e.stehend = stapel.size();
        ergebnis.push_back(e);
    }
    return ergebnis;
}

class GrundDesZugs : public testing::TestWithParam<Anfrage> {};

TEST_P(GrundDesZugs, AgreesWithTheStepsBeforeIt) {
    const Anfrage& a = GetParam();
    const std::vector<damenZug> zuege = zuegeDerSuche(a.anzahl, a.spalten, a.zeilen);
    const std::vector<Erwartung> erwartet = erwartungen(zuege);
    ASSERT_FALSE(zuege.empty());
    // The board is replayed beside the steps because grundDesZugs gets the board and one step, not
    // the history. What it finds there must match what the model worked out from the history.
    brett feld = {};
    bool keinFeld = false;
    bool vieleFelder = false;
    bool weiter = false;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const damenZug& zug = zuege[i];
        if (zug.gesetzt) {
            dameSetzen(feld, a.spalten, a.zeilen, zug.c, zug.r);
        } else {
            dameLoeschen(feld, a.spalten, a.zeilen, zug.c, zug.r);
        }
        // Asked after the step has been applied: at a placement the queen is on the board, and at
        // a removal it is gone.
        const damenGrund grund = grundDesZugs(feld, a.spalten, a.zeilen, zug);
        const damenGrund& soll = erwartet[i].grund;
        SCOPED_TRACE("Schritt " + std::to_string(i + 1));
        EXPECT_EQ(grund.dame, soll.dame);
        if (zug.gesetzt) {
            EXPECT_EQ(grund.vorherC, soll.vorherC);
            EXPECT_EQ(grund.vorherR, soll.vorherR);
            weiter = weiter || soll.vorherC >= 0;
        } else {
            EXPECT_EQ(grund.freieFelder, soll.freieFelder);
            keinFeld = keinFeld || soll.freieFelder == 0;
            vieleFelder = vieleFelder || soll.freieFelder > 1;
        }
    }
    // Every board of the table has each kind of reason.
    EXPECT_TRUE(keinFeld);
    // These flags keep the test from passing on steps that lack a kind of reason. On 4 x 4, step
    // 11 takes back a queen after two free cells were tried, which sets vieleFelder.
    EXPECT_TRUE(vieleFelder);
    EXPECT_TRUE(weiter);
}

INSTANTIATE_TEST_SUITE_P(Requests, GrundDesZugs,
                         testing::Values(Anfrage{"FourOnFourByFour", 4, 4, 4},
                                         Anfrage{"ThreeOnThreeByThreeImpossible", 3, 3, 3},
                                         Anfrage{"SixOnSixBySix", 6, 6, 6},
                                         Anfrage{"FourOnThreeByFiveImpossible", 3, 5, 4},
                                         Anfrage{"FiveOnFourBySixImpossible", 4, 6, 5}),
                         testing::PrintToStringParamName());

// One queen a row: the same model holds, the scan of a level beginning in the row after the
// queen before, and the reasons name those rows.
TEST_P(GrundDesZugs, OneQueenARowAgreesWithTheStepsBeforeItAndNamesItsRows) {
    const Anfrage& a = GetParam();
    const std::vector<damenZug> zuege =
        zuegeDerSuche(a.anzahl, a.spalten, a.zeilen, damenVariante::zeilenweise);
    const std::vector<Erwartung> erwartet = erwartungen(zuege);
    // More queens than rows leave the first no row at all: not a single step.
    ASSERT_EQ(zuege.empty(), a.anzahl > a.zeilen);
    brett feld = {};
    std::vector<std::int32_t> zeilen; // the rows of the queens standing
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const damenZug& zug = zuege[i];
        const std::int32_t ab = zeilen.empty() ? 0 : zeilen.back() + 1;
        if (zug.gesetzt) {
            EXPECT_GE(zug.r, ab) << "a queen in a row after the one before";
            dameSetzen(feld, a.spalten, a.zeilen, zug.c, zug.r);
            zeilen.push_back(zug.r);
        } else {
            dameLoeschen(feld, a.spalten, a.zeilen, zug.c, zug.r);
            zeilen.pop_back();
        }
        const damenGrund grund =
            grundDesZugs(feld, a.spalten, a.zeilen, zug, damenVariante::zeilenweise, ab, a.anzahl);
        const damenGrund& soll = erwartet[i].grund;
        SCOPED_TRACE("Schritt " + std::to_string(i + 1));
        EXPECT_EQ(grund.dame, soll.dame);
        const std::string text = grundText(zug, grund, a.anzahl);
        if (zug.gesetzt) {
            EXPECT_EQ(grund.vorherC, soll.vorherC);
            EXPECT_EQ(grund.vorherR, soll.vorherR);
            if (soll.vorherC < 0) {
                EXPECT_NE(text.find("ab Zeile " + std::to_string(ab + 1) + " (eine Dame je Zeile)"),
                          std::string::npos)
                    << text;
            }
        } else {
            EXPECT_EQ(grund.freieFelder, soll.freieFelder);
            // The next queen's rows: after hers, up to the last that leaves one for each after.
            EXPECT_EQ(grund.von, zug.r + 1);
            EXPECT_EQ(grund.bis, a.zeilen - (a.anzahl - grund.dame));
        }
    }
}

// The members are filled by position. A step is placed or not, column, row, counts; a reason is
// queen number, previous column, previous row, free cells. A previous cell of -1, -1 means the
// scan began at the start.
struct Grundfall {
    const char* name;
    damenZug zug;
    damenGrund grund;
    std::int32_t anzahl;
    const char* text;
};

void PrintTo(const Grundfall& g, std::ostream* os) {
    *os << g.name;
}

class GrundText : public testing::TestWithParam<Grundfall> {};

TEST_P(GrundText, SaysWhichQueenAndWhy) {
    const Grundfall& g = GetParam();
    EXPECT_EQ(grundText(g.zug, g.grund, g.anzahl), g.text);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, GrundText,
    testing::Values(
        Grundfall{"FirstFreeCell",
                  {true, 2, 1, {}},
                  {2, -1, -1, 0},
                  8,
                  "Die 2. von 8 Damen steht auf dem ersten unbedrohten Feld (gesucht ab Zeile "
                  "1, Spalte 1)"},
        Grundfall{"NextFreeCell",
                  {true, 4, 1, {}},
                  {2, 3, 1, 0},
                  8,
                  "Die 2. von 8 Damen steht auf dem naechsten unbedrohten Feld nach Zeile 2, "
                  "Spalte 4 (dort ohne Erfolg)"},
        Grundfall{"TheOnlyQueen",
                  {true, 0, 0, {}},
                  {1, -1, -1, 0},
                  1,
                  "Die einzige Dame steht auf dem ersten unbedrohten Feld (gesucht ab Zeile 1, "
                  "Spalte 1)"},
        Grundfall{"NoFreeCell",
                  {false, 1, 3, {}},
                  {3, -1, -1, 0},
                  8,
                  "Die 3. von 8 Damen: mit ihr fehlten noch 5, und fuer die 4. war kein Feld frei"},
        Grundfall{"OneFreeCellTried",
                  {false, 1, 3, {}},
                  {2, -1, -1, 1},
                  4,
                  "Die 2. von 4 Damen: mit ihr fehlten noch 2, und das einzige freie Feld fuer "
                  "die 3. wurde ohne Erfolg versucht"},
        Grundfall{"AllFreeCellsTried",
                  {false, 0, 0, {}},
                  {1, -1, -1, 6},
                  3,
                  "Die 1. von 3 Damen: mit ihr fehlten noch 2, und alle 6 freien Felder fuer die "
                  "2. wurden ohne Erfolg versucht"},
        Grundfall{"OneQueenMissing",
                  {false, 0, 0, {}},
                  {3, -1, -1, 0},
                  4,
                  "Die 3. von 4 Damen: mit ihr fehlte noch eine, und fuer die 4. war kein Feld "
                  "frei"}),
    testing::PrintToStringParamName());

// The picture fed the steps forward and back: it counts the same repeats as the model, at
// every step, both ways.
class DamenBildRepeats : public testing::TestWithParam<Anfrage> {};

TEST_P(DamenBildRepeats, CountsEverySetBuiltAgainForwardAndBack) {
    const Anfrage& a = GetParam();
    const std::vector<damenZug> zuege = zuegeDerSuche(a.anzahl, a.spalten, a.zeilen);
    const std::vector<Erwartung> erwartet = erwartungen(zuege);
    brett leer = {};
    damenBild bild(leer, a.spalten, a.zeilen, a.anzahl);
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        bild.forward(zuege[i]);
        ASSERT_EQ(bild.wiederholungen(), erwartet[i].wiederholungen) << "Schritt " << i + 1;
    }
    // Without a repeat in the steps the comparison above would hold for a picture that counts
    // nothing. The 4 x 4 search ends with 4 repeats.
    EXPECT_GT(bild.wiederholungen(), 0);
    // The index is tested before it is lowered, so the loop visits index 0 and stops without the
    // unsigned value wrapping. The count is compared while the step is still applied, and only
    // then is the step undone.
    for (std::size_t i = zuege.size(); i-- > 0;) {
        ASSERT_EQ(bild.wiederholungen(), erwartet[i].wiederholungen) << "zurueck bei " << i + 1;
        bild.back(zuege[i]);
    }
    EXPECT_EQ(bild.wiederholungen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, DamenBildRepeats,
                         testing::Values(Anfrage{"FourOnFourByFour", 4, 4, 4},
                                         Anfrage{"ThreeOnThreeByThreeImpossible", 3, 3, 3},
                                         Anfrage{"SixOnSixBySix", 6, 6, 6},
                                         Anfrage{"SevenOnSixBySixImpossible", 6, 6, 7},
                                         Anfrage{"EightOnEightByEight", 8, 8, 8}),
                         testing::PrintToStringParamName());

TEST(ErledigteMengen, KnowsASetInAnyOrderOnlyAfterTheStepItWasDoneWith) {
    erledigteMengen mengen(10);
    mengen.merken({3, 105, 52}, 7);
    // The second argument is the step that asks. A set done with at step 7 is known at step 8 but
    // not at step 7 itself, which lets the picture go back and ask as if later steps had not
    // happened.
    EXPECT_EQ(mengen.erledigtBei({52, 3, 105}, 8), 7);
    EXPECT_EQ(mengen.erledigtBei({105, 52, 3}, 7), 0);
    // Only the full set matches: neither two of its three cells nor the three with another added
    // count as done with.
    EXPECT_EQ(mengen.erledigtBei({3, 105}, 8), 0);
    EXPECT_EQ(mengen.erledigtBei({3, 105, 52, 9}, 8), 0);
    // The first step stays, as the search is done with a set once.
    mengen.merken({105, 3, 52}, 20);
    EXPECT_EQ(mengen.erledigtBei({3, 52, 105}, 30), 7);
    // Cells of the last row and column keep apart from their neighbours.
    const std::int32_t ecke = (maxBoardSize - 1) * maxBoardSize + maxBoardSize - 1;
    mengen.merken({ecke}, 3);
    EXPECT_EQ(mengen.erledigtBei({ecke}, 4), 3);
    EXPECT_EQ(mengen.erledigtBei({ecke - 1}, 4), 0);
    EXPECT_EQ(mengen.vollAb(), 0);
}

TEST(ErledigteMengen, KeepsNoMoreThanItsLimitAndSaysFromWhichStep) {
    erledigteMengen mengen(2);
    mengen.merken({1, 2}, 4);
    mengen.merken({1, 3}, 6);
    // The same cells as the first set in another order. A known set needs no room, so the memory
    // is at its limit of 2 but has not yet turned anything away.
    mengen.merken({2, 1}, 7);
    EXPECT_EQ(mengen.vollAb(), 0);
    mengen.merken({1, 4}, 9);
    mengen.merken({1, 5}, 12);
    // Set by the first set refused, at step 9, and not moved by the next refusal at step 12. Sets
    // kept before that can still be found.
    EXPECT_EQ(mengen.vollAb(), 9);
    EXPECT_EQ(mengen.erledigtBei({1, 4}, 20), 0);
    EXPECT_EQ(mengen.erledigtBei({3, 1}, 20), 6);
}

// With a small memory the picture counts only the repeats of the sets it kept, and its panel
// says from the first step that found no room on.
TEST(DamenBildInASmallMemory, CountsTheKeptSetsAndSaysWhenTheMemoryIsFull) {
    const std::vector<damenZug> zuege = zuegeDerSuche(4, 4, 4);
    const std::size_t grenze = 3;
    const std::vector<Erwartung> erwartet = erwartungen(zuege, grenze);
    const std::vector<Erwartung> ohneGrenze = erwartungen(zuege);
    EXPECT_LT(erwartet.back().wiederholungen, ohneGrenze.back().wiederholungen);
    // The model's first removal whose set found no room.
    long long voll = 0;
    {
        std::set<std::set<std::int32_t>> gesehen;
        std::set<std::int32_t> menge;
        for (std::size_t i = 0; i < zuege.size() && voll == 0; ++i) {
            const std::int32_t feld = zuege[i].r * maxBoardSize + zuege[i].c;
            if (zuege[i].gesetzt) {
                menge.insert(feld);
                continue;
            }
            if (gesehen.count(menge) == 0) {
                if (gesehen.size() == grenze) {
                    voll = static_cast<long long>(i) + 1;
                }
                gesehen.insert(menge);
            }
            menge.erase(feld);
        }
    }
    ASSERT_GT(voll, 0);

    brett leer = {};
    damenBild bild(leer, 4, 4, 4, grenze);
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        bild.forward(zuege[i]);
        EXPECT_EQ(bild.wiederholungen(), erwartet[i].wiederholungen) << "Schritt " << i + 1;
        console::frame out;
        const long long schritt = static_cast<long long>(i) + 1;
        bild.draw(out, {schritt, schritt, false, {100, 30}}, &zuege[i]);
        std::string text;
        for (int row = 0; row < out.rows(); ++row) {
            text += out.text(row) + "\n";
        }
        EXPECT_EQ(text.find("(Speicher voll)") != std::string::npos, schritt >= voll)
            << "Schritt " << schritt << "\n"
            << text;
    }
}

// The picture played as a user steps through it, forward to the end and back to the start:
// every frame's board and panel say what the model of its step says.
struct AnDenSpieler {
    using stepType = damenZug;
    using countType = damenStand;
    static constexpr int callsPerLook = 4096;
    // Not owned: the player has to outlive the search that reports to it. report hands each step
    // on as the search makes it.
    watch::player<damenZug>* spieler;
    void look(const damenStand&) {}
    void report(const damenZug& zug) { spieler->step(zug); }
    void end() {}
};

// The positions in this list are the indices passed to marken: 3 is the placement, 4 the inner
// call, 5 the removal, 6 the failure.
constexpr const char* codeText[] = {
    "dame(anzahl):",
    "  wenn anzahl = 0: Erfolg",
    "  fuer jedes freie Feld, Zeile fuer Zeile:",
    "    dameSetzen(Feld)",
    "    wenn dame(anzahl - 1) Erfolg hat: Erfolg",
    "    dameLoeschen(Feld)",
    "  kein Erfolg",
};

// The marks of the code lines, in their order ("> ", "* " or "  ").
std::vector<std::string> codeMarken(const std::vector<std::string>& panel) {
    std::vector<std::string> marken;
    for (const char* zeile : codeText) {
        // A code line that is not in the panel gives "fehlt", which equals none of the real marks.
        // The comparison then fails and shows which line is absent.
        std::string marke = "fehlt";
        for (const std::string& p : panel) {
            if (p.size() > 2 && p.substr(2) == zeile) {
                marke = p.substr(0, 2);
            }
        }
        marken.push_back(marke);
    }
    return marken;
}

// schritt is the line being carried out and grund the line that explains it, with -1 for no
// reason.
std::vector<std::string> marken(int schritt, int grund) {
    std::vector<std::string> m(std::size(codeText), "  ");
    m[static_cast<std::size_t>(schritt)] = "> ";
    if (grund >= 0) {
        m[static_cast<std::size_t>(grund)] = "* ";
    }
    return m;
}

// Outermost call first, each asking for one queen less. For 4 queens at depth 3 it gives
// "Rekursion: dame(4) > dame(3) > dame(2)".
std::string rekursionText(std::int32_t anzahl, std::int32_t tiefe) {
    std::string text = "Rekursion: ";
    for (std::int32_t i = 0; i < tiefe; ++i) {
        text += (i == 0 ? "dame(" : " > dame(") + std::to_string(anzahl - i) + ")";
    }
    return text;
}

class DamenBildPanel : public testing::TestWithParam<Anfrage> {};

TEST_P(DamenBildPanel, AgreesWithTheStepAtEveryStepForwardAndBack) {
    const Anfrage& a = GetParam();
    const std::vector<damenZug> zuege = zuegeDerSuche(a.anzahl, a.spalten, a.zeilen);
    const std::vector<Erwartung> erwartet = erwartungen(zuege);
    const long long gemacht = static_cast<long long>(zuege.size());
    // One n for each step, and one more that lets the search end after its last.
    std::vector<StageEvent> tasten = keys(std::string(zuege.size() + 1, 'n'));
    const std::vector<StageEvent> zurueck = keys(std::string(zuege.size() + 1, 'b') + "\n");
    tasten.insert(tasten.end(), zurueck.begin(), zurueck.end());

    StageRecord record;
    record.window = {100, 40};
    brett leer = {};
    damenBild bild(leer, a.spalten, a.zeilen, a.anzahl);
    {
        watch::player<damenZug> spieler({true, 100}, bild, damenSuche::texts.jump,
                                        std::make_unique<ScriptedStage>(record, tasten));
        AnDenSpieler lauf{&spieler};
        damenBeobachter<AnDenSpieler, true> beobachter(lauf);
        brett feld = {};
        dame(a.anzahl, feld, a.spalten, a.zeilen, beobachter);
        spieler.finish(
            damenSuche{leer, a.spalten, a.zeilen, a.anzahl}.endStep(beobachter.counts()));
    }
    // Every placement is followed by one call of dame, and the first call comes before any:
    // the calls made when step `schritt` shows, the end (after the last step) included.
    const auto aufrufeVor = [&](long long schritt) {
        long long aufrufe = 1;
        for (long long i = 0; i + 1 < schritt; ++i) {
            aufrufe += zuege[static_cast<std::size_t>(i)].gesetzt ? 1 : 0;
        }
        return "Aufrufe von dame: " + std::to_string(aufrufe);
    };

    const std::size_t panelSpalte = static_cast<std::size_t>(2 + 2 + 2 * a.spalten + 2);
    std::set<long long> vor;
    std::set<long long> rueck;
    bool ende = false;
    for (const console::frame& f : record.frames) {
        const int zeilen = f.rows() - watch::playerCore::ownRows;
        ASSERT_GT(zeilen, 0);
        const std::string status = f.text(zeilen);
        long long k = -1;
        long long m = -1;
        ASSERT_EQ(std::sscanf(status.c_str(), "Schritt %lld von %lld", &k, &m), 2) << status;
        std::vector<std::string> panel;
        for (int i = 0; i < zeilen; ++i) {
            const std::string zeile = f.text(i);
            panel.push_back(zeile.size() > panelSpalte ? zeile.substr(panelSpalte) : "");
        }
        SCOPED_TRACE(status);
        const bool zuEnde = status.find("zu Ende") != std::string::npos;
        // The board rows hold the step's mark only at its cell.
        std::string brettMarken;
        for (std::int32_t r = 0; r < a.zeilen; ++r) {
            const std::string zeile = f.text(1 + r);
            for (std::int32_t c = 0; c < a.spalten; ++c) {
                if (zeile[static_cast<std::size_t>(3 + 2 * c)] == '>') {
                    brettMarken += std::to_string(r) + "," + std::to_string(c) + ";";
                }
            }
        }
        if (zuEnde) {
            ende = true;
            // The end is a step of its own, after the last, with every call counted.
            EXPECT_EQ(k, gemacht + 1);
            EXPECT_EQ(m, gemacht + 1);
            EXPECT_EQ(panel[7], aufrufeVor(gemacht + 1));
            EXPECT_EQ(brettMarken, "");
            const bool erfolg =
                a.anzahl <= 0 ||
                (!zuege.empty() && erwartet.back().stehend == static_cast<std::size_t>(a.anzahl));
            if (a.anzahl <= 0) {
                EXPECT_EQ(panel[0], "Erfolg: keine Dame verlangt");
                EXPECT_EQ(codeMarken(panel), marken(1, -1));
                EXPECT_EQ(panel[10], rekursionText(a.anzahl, 1));
            } else if (erfolg) {
                EXPECT_EQ(panel[0], "Erfolg: alle " + std::to_string(a.anzahl) + " Damen stehen");
                // dame(0) has success at once, called by its caller's test.
                EXPECT_EQ(codeMarken(panel), marken(1, 4));
                EXPECT_EQ(panel[10], rekursionText(a.anzahl, a.anzahl + 1));
            } else {
                EXPECT_EQ(panel[0],
                          "Kein Erfolg: " + std::to_string(a.anzahl) + " Damen passen nicht");
                EXPECT_EQ(joinedLines(panel, 1, 4), "Fuer die 1. Dame wurden alle " +
                                                        std::to_string(a.spalten * a.zeilen) +
                                                        " Felder ohne Erfolg versucht");
                EXPECT_EQ(codeMarken(panel), marken(6, 2));
                EXPECT_EQ(panel[10], rekursionText(a.anzahl, 1));
            }
            continue;
        }
        (ende ? rueck : vor).insert(k);
        EXPECT_EQ(panel[7], aufrufeVor(k));
        if (k == 0) {
            EXPECT_EQ(panel[0], "Noch keine Dame gesetzt");
            EXPECT_EQ(codeMarken(panel), marken(0, -1));
            EXPECT_EQ(panel[10], rekursionText(a.anzahl, 1));
            EXPECT_EQ(brettMarken, "");
            continue;
        }
        const damenZug& zug = zuege[static_cast<std::size_t>(k - 1)];
        const Erwartung& e = erwartet[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(panel[0], std::string(zug.gesetzt ? "Dame gesetzt" : "Dame genommen") +
                                ": Zeile " + std::to_string(zug.r + 1) + ", Spalte " +
                                std::to_string(zug.c + 1));
        EXPECT_EQ(joinedLines(panel, 1, 4), grundText(zug, e.grund, a.anzahl));
        const std::string wiederholung = joinedLines(panel, 4, 6);
        if (e.erledigtBei == 0) {
            EXPECT_EQ(wiederholung, "");
        } else {
            EXPECT_EQ(wiederholung, "Wiederholung: diese " + std::to_string(e.stehend) +
                                        " Damen, anders gesetzt, bis Schritt " +
                                        std::to_string(e.erledigtBei) + " ohne Erfolg durchsucht");
        }
        EXPECT_EQ(panel[6], "Damen auf dem Brett: " + std::to_string(e.stehend) + " von " +
                                std::to_string(a.anzahl));
        EXPECT_EQ(panel[9], "Wiederholungen: " + std::to_string(e.wiederholungen));
        EXPECT_EQ(panel[10], rekursionText(a.anzahl, e.tiefe));
        // Both marks in the call that set or takes back the queen: it set her where its loop
        // found a free cell, and takes her back when its call for the next came back in vain.
        EXPECT_EQ(codeMarken(panel), zug.gesetzt ? marken(3, 2) : marken(5, 4));
        EXPECT_EQ(brettMarken, std::to_string(zug.r) + "," + std::to_string(zug.c) + ";");
    }
    EXPECT_TRUE(ende);
    // Every step of the search shows forward, and again back from the end.
    for (long long k = 0; k <= gemacht; ++k) {
        EXPECT_EQ(vor.count(k), 1U) << "forward, step " << k;
        EXPECT_EQ(rueck.count(k), 1U) << "back, step " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, DamenBildPanel,
                         testing::Values(Anfrage{"FourOnFourByFour", 4, 4, 4},
                                         Anfrage{"ThreeOnThreeByThreeImpossible", 3, 3, 3},
                                         Anfrage{"OneOnTwoByThree", 2, 3, 1},
                                         Anfrage{"NoQueens", 2, 3, 0}),
                         testing::PrintToStringParamName());

// Ten queens on 10 x 10, set row by row where none attacks another: found by trying the
// columns of each row in turn.
bool zehnDamen(std::vector<std::int32_t>& spalten) {
    // spalten[y] is the column of the queen in row y, so its size is the row to fill next. Each
    // failed try pops what it pushed, and a call that returns false leaves the vector as it found
    // it.
    const std::int32_t r = static_cast<std::int32_t>(spalten.size());
    if (r == 10) {
        return true;
    }
    for (std::int32_t c = 0; c < 10; ++c) {
        bool frei = true;
        for (std::int32_t y = 0; y < r; ++y) {
            const std::int32_t x = spalten[static_cast<std::size_t>(y)];
            // Two queens share a diagonal when they are as many rows apart as columns. Row 1,
            // column 3 and row 3, column 5 are both 2 apart, so the second is not free.
            frei = frei && x != c && r - y != c - x && r - y != x - c;
        }
        if (frei) {
            spalten.push_back(c);
            if (zehnDamen(spalten)) {
                return true;
            }
            spalten.pop_back();
        }
    }
    return false;
}

struct Raum {
    const char* name;
    console::windowSize room;
};

void PrintTo(const Raum& r, std::ostream* os) {
    *os << r.name;
}

class DamenBildRekursion : public testing::TestWithParam<Raum> {};

TEST_P(DamenBildRekursion, ShowsEveryCallOrTheDepthAndTheInnermostThatFit) {
    const console::windowSize room = GetParam().room;
    std::vector<std::int32_t> spalten;
    ASSERT_TRUE(zehnDamen(spalten));
    brett leer = {};
    damenBild bild(leer, 10, 10, 10);
    damenZug zug{};
    for (std::int32_t r = 0; r < 10; ++r) {
        const long long k = r + 1;
        zug = damenZug{true, spalten[static_cast<std::size_t>(r)], r, {k, k, 0, r + 1}};
        bild.forward(zug);
    }
    console::frame out;
    bild.draw(out, {10, 10, false, room}, &zug);
    std::string strip;
    for (int row = 0; row < out.rows(); ++row) {
        EXPECT_LE(out.text(row).size(), static_cast<std::size_t>(room.columns)) << out.text(row);
        const std::size_t bei = out.text(row).find("Rekursion");
        if (bei != std::string::npos) {
            strip = out.text(row).substr(bei);
            // What is left of the line for the strip.
            const int platz = room.columns - static_cast<int>(bei);
            const std::string alle = rekursionText(10, 10);
            if (static_cast<int>(alle.size()) <= platz) {
                EXPECT_EQ(strip, alle);
                continue;
            }
            // The depth, then the innermost calls, as many as fit, down to dame(1).
            const std::string kopf = "Rekursion, Tiefe 10: ...";
            ASSERT_EQ(strip.rfind(kopf, 0), 0U) << strip;
            std::string innen;
            for (std::int32_t argument = 1; argument <= 10; ++argument) {
                const std::string mehr = " > dame(" + std::to_string(argument) + ")" + innen;
                if (static_cast<int>(kopf.size() + mehr.size()) > platz) {
                    break;
                }
                innen = mehr;
            }
            EXPECT_EQ(strip, kopf + innen);
        }
    }
    EXPECT_NE(strip, "");
}

INSTANTIATE_TEST_SUITE_P(Rooms, DamenBildRekursion,
                         testing::Values(Raum{"WideBeside", {200, 30}},
                                         Raum{"JustBeside", {74, 24}},
                                         // Room for exactly three calls after the depth.
                                         Raum{"BesideToTheLastColumn", {80, 24}},
                                         Raum{"Under", {72, 40}},
                                         // Room for exactly four calls after the depth.
                                         Raum{"UnderToTheLastColumn", {66, 40}}),
                         testing::PrintToStringParamName());

TEST(DamenBildAnfang, SaysTheSearchBeginsWithTheCallForAllQueensOnTheEmptyBoard) {
    brett leer = {};
    damenBild bild(leer, 4, 4, 4);
    console::frame anfang;
    bild.draw(anfang, {0, 0, false, {100, 40}}, nullptr);
    // The panel beside the board, from its column on.
    const std::size_t panelSpalte = 2 + 2 + 2 * 4 + 2;
    std::vector<std::string> panel;
    for (int row = 0; row < anfang.rows(); ++row) {
        const std::string zeile = anfang.text(row);
        panel.push_back(zeile.size() > panelSpalte ? zeile.substr(panelSpalte) : "");
    }
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel[0], "Noch keine Dame gesetzt");
    EXPECT_EQ(joinedLines(panel, 1, 3), "Die Suche beginnt mit dame(4) auf dem leeren Brett");
}

TEST(PanelZeilen, KeepANumberOnTheLineOfTheWordBeforeIt) {
    // Both words would fit, the number after them would not: they go on together.
    EXPECT_EQ(panelZeilen("Die einzige Dame steht auf dem ersten Feld (Zahl 0)"),
              (std::vector<std::string>{"Die einzige Dame steht auf dem ersten Feld", "(Zahl 0)"}));
    EXPECT_EQ(panelZeilen("Die einzige Dame steht auf dem ersten Feld Zeile 9"),
              (std::vector<std::string>{"Die einzige Dame steht auf dem ersten Feld", "Zeile 9"}));
}

// The longest texts the panel can be given fit the lines it keeps for them: queens and
// rows up to 50, cells up to 2500, and steps beyond what a day of watching makes.
TEST(PanelZeilen, HoldTheLongestReasonsAndRepeatsInTheLinesKeptForThem) {
    // The longest form of each kind of reason, with two-digit queens, rows and columns. 2499 is
    // the largest count of free cells, one less than the 2500 cells of a 50 x 50 board.
    const std::vector<std::string> gruende{
        grundText({true, 49, 49, {}}, {49, 48, 49, 0}, 50),
        grundText({false, 49, 49, {}}, {10, -1, -1, 2499}, 50),
        grundText({false, 49, 49, {}}, {10, -1, -1, 1}, 50),
        grundText({false, 49, 49, {}}, {10, -1, -1, 0}, 50),
    };
    for (const std::string& grund : gruende) {
        const std::vector<std::string> zeilen = panelZeilen(grund);
        EXPECT_LE(zeilen.size(), static_cast<std::size_t>(damenBild::grundZeilen)) << grund;
        std::string wieder;
        for (const std::string& zeile : zeilen) {
            EXPECT_LE(zeile.size(), 48U) << zeile;
            // Joining the lines with single spaces has to give the text back, so the wrapping may
            // break only at spaces and may not drop or cut a word.
            wieder += (wieder.empty() ? "" : " ") + zeile;
        }
        EXPECT_EQ(wieder, grund);
    }
    // Goes up to 49 queens, one short of a full board of 50, with a one-digit and an eleven-digit
    // step, so both short and long numbers pass through the wrapping.
    for (const std::size_t damen : {2U, 9U, 10U, 49U}) {
        for (const long long schritt : {7LL, 99999999999LL}) {
            const std::string text = wiederholungText(damen, schritt);
            EXPECT_LE(panelZeilen(text).size(),
                      static_cast<std::size_t>(damenBild::wiederholungZeilen))
                << text;
        }
    }
}

} // namespace
