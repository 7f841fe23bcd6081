// The queens' questions: what each step of the search asks, the verdict on each answer at
// chosen steps, and for every answer at every step of whole searches that exactly the
// search's own step is right and that the reason given for each other one is true.
#include "damenanzeige.h"
#include "damenproblem.h"

#include "common/testing/recorded_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace queens;

namespace {

// The one question the picture asks about the step, if any.
std::optional<watch::question> frage(const watch::view<damenZug>& bild, const damenZug& zug,
                                     watch::learning mode) {
    // A second question is reported as a failure but does not stop the test, since EXPECT_LE is
    // not fatal, and the first one is still returned. An empty list becomes nullopt, which is how
    // callers recognise a step without a question.
    const std::vector<watch::question> fragen = bild.ask(zug, mode);
    EXPECT_LE(fragen.size(), 1U);
    return fragen.empty() ? std::nullopt : std::optional<watch::question>(fragen.front());
}

// A search on an empty board of n columns and m rows, its steps and its picture.
struct Suche {
    brett anfang{};
    // The search places its queens here. The starting board `anfang` must stay empty, because
    // pictures are built from it after the search has run.
    brett feld{};
    std::int32_t n;
    std::int32_t m;
    std::int32_t anzahl;
    std::vector<damenZug> zuege;

    // The arguments come as rows, columns, queens, while `n` holds the columns and `m` the rows.
    // Suche(3, 5, 3) therefore has n = 5 and m = 3; square boards would not show a mix-up.
    Suche(std::int32_t zeilen, std::int32_t spalten, std::int32_t damen)
        : n(spalten), m(zeilen), anzahl(damen) {
        init(anfang, n, m);
        init(feld, n, m);
        // recordedSteps is given the lambda that runs dame with its observer, and the steps come
        // back in the order they were made. Both boards have to be initialised before this point,
        // as dame searches on `feld`.
        zuege = recordedSteps(damenSuche{anfang, n, m, anzahl},
                              [&](auto& b) { dame(anzahl, feld, n, m, b); });
    }
    std::unique_ptr<watch::view<damenZug>> bild() const {
        return damenSuche{anfang, n, m, anzahl}.picture();
    }
    // The picture taken forward to just before step `schritt` (from 1).
    std::unique_ptr<watch::view<damenZug>> vor(std::size_t schritt) const {
        // Each call begins with a new picture, so questions asked in one test cannot disturb
        // another. vor(1) forwards nothing and vor(3) forwards zuege[0] and zuege[1], leaving
        // zuege[2] as the step to ask about.
        auto b = bild();
        for (std::size_t i = 0; i + 1 < schritt; ++i) {
            b->forward(zuege[i]);
        }
        return b;
    }
    // Puts the verdict on one answer into a single string, so that a table can hold the expected
    // text. An answer that cannot be read gets the prefix "unlesbar: ", and a step without a
    // question gives "keine Frage". `schritt` must lie between 1 and the number of steps, as it is
    // used as an index without a check.
    std::string urteil(std::size_t schritt, const std::string& antwort,
                       watch::learning mode = watch::learning::guessing) const {
        const auto b = vor(schritt);
        const damenZug& zug = zuege[schritt - 1];
        const std::optional<watch::question> q = frage(*b, zug, mode);
        if (!q) {
            return "keine Frage";
        }
        const watch::verdict v = b->judge(zug, *q, antwort);
        return v.result == watch::verdict::outcome::unreadable ? "unlesbar: " + v.reason
                                                               : watch::verdictWords(v);
    }
};

const Suche& vierAufVier() {
    // Built at the first call and then shared by the tests. It is const, and the tests advance
    // pictures of their own, so the order in which they run does not matter.
    static const Suche suche(4, 4, 4);
    return suche;
}

TEST(DamenBildQuestions, EveryStepOfTheSearchIsAQuestionOfOneKindAndTheEndIsNone) {
    const Suche& s = vierAufVier();
    // The 34 steps are 19 queens set and 15 taken back, which leaves the four of the solution.
    // Thirty of them belong to the failed tries with a queen in the corner (1,1); the last four
    // set (1,2), (2,4), (3,1) and (4,3).
    ASSERT_EQ(s.zuege.size(), 34U);
    auto b = s.bild();
    // The question is asked before the picture moves on, since it concerns the step about to
    // happen.
    for (const damenZug& zug : s.zuege) {
        const std::optional<watch::question> q = frage(*b, zug, watch::learning::guessing);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->kind, "Dame");
        EXPECT_EQ(q->keys.columns, 4);
        EXPECT_EQ(q->keys.rows, 4);
        b->forward(zug);
    }
    // The picture has been through all the steps by now, so the end step is asked about at the
    // point where it would come.
    const damenZug ende = damenSuche{s.anfang, 4, 4, 4}.endStep({});
    EXPECT_FALSE(frage(*b, ende, watch::learning::guessing));
}

TEST(DamenBildQuestions, TheCursorStartsOnTheQueenSetLastAndSelbstAsksTheLearnersMove) {
    const Suche& s = vierAufVier();
    // Nothing has been forwarded yet, so there is no last queen and the cursor is expected on the
    // first cell. Cursor positions count from 0, unlike the rows and columns in the answers.
    const auto erst = s.vor(1);
    const std::optional<watch::question> q = frage(*erst, s.zuege[0], watch::learning::doing);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->keys.column, 0);
    EXPECT_EQ(q->keys.row, 0);
    EXPECT_EQ(q->text, "Wohin setzt du die 1. Dame, oder nimmst du die letzte zurueck?");
    // After the first queen, on row 1, column 1, and the second, on row 2, column 3.
    const auto dritt = s.vor(3);
    // Column 2 and row 1 are the second queen's cell, (2,3) when counted from 1. In guessing mode
    // the text asks what dame does, while in doing mode it addresses the learner.
    const std::optional<watch::question> weiter =
        frage(*dritt, s.zuege[2], watch::learning::guessing);
    ASSERT_TRUE(weiter);
    EXPECT_EQ(weiter->keys.column, 2);
    EXPECT_EQ(weiter->keys.row, 1);
    EXPECT_EQ(weiter->text, "Wohin setzt dame die naechste Dame?");
}

struct Antwort {
    // This becomes the last part of the test's name through PrintTo and PrintToStringParamName. It
    // must be unique in the table and consist of letters, digits and underscores, or GoogleTest
    // rejects it.
    const char* name;
    std::size_t schritt; // the step asked about, from 1
    std::string antwort;
    std::string urteil;
};

void PrintTo(const Antwort& a, std::ostream* os) {
    *os << a.name;
}

class DamenBildVerdict : public testing::TestWithParam<Antwort> {};

// Steps of 4 queens on 4 x 4: 1 sets (1,1), 2 sets (2,3), 3 sets (4,2), 4 takes (4,2)
// back, 5 takes (2,3) back, 6 sets (2,4); rows and columns as the answers name them.
TEST_P(DamenBildVerdict, SaysWhatIsWrongWithTheCellChosen) {
    EXPECT_EQ(vierAufVier().urteil(GetParam().schritt, GetParam().antwort), GetParam().urteil);
}

// Some cells are attacked twice, and the expected text fixes which queen is named. At step 4 the
// cell (3,2) shares a diagonal with (2,3) and a column with (4,2), and the queen set earlier is
// the one given. At step 6 the cell (2,3) is free again, yet wrong, because the same call set a
// queen there in step 2 and took her back in step 5.
INSTANTIATE_TEST_SUITE_P(
    Antworten, DamenBildVerdict,
    testing::Values(
        Antwort{"FirstFreeCell", 1, "1 1", "Richtig"},
        Antwort{"BlanksAroundTheNumbers", 1, "  1   1 ", "Richtig"},
        Antwort{"LaterFreeCell", 1, "2 2",
                "Nicht ganz: Zeile 2, Spalte 2 ist frei, aber dame sucht Zeile fuer Zeile: "
                "vorher kommt noch ein freies Feld"},
        Antwort{"BackWhileACellIsFree", 1, "r",
                "Nicht ganz: r gewaehlt, aber fuer die 1. Dame ist noch ein Feld frei, das dame "
                "noch nicht versucht hat"},
        Antwort{"AttackedOnTheDiagonal", 2, "2 2",
                "Nicht ganz: Zeile 2, Spalte 2 ist von der Dame in Zeile 1, Spalte 1 bedroht "
                "(Diagonale)"},
        Antwort{"AttackedInTheRow", 2, "1 4",
                "Nicht ganz: Zeile 1, Spalte 4 ist von der Dame in Zeile 1, Spalte 1 bedroht "
                "(Zeile)"},
        Antwort{"AttackedInTheColumn", 2, "3 1",
                "Nicht ganz: Zeile 3, Spalte 1 ist von der Dame in Zeile 1, Spalte 1 bedroht "
                "(Spalte)"},
        Antwort{"OnAQueen", 2, "1 1", "Nicht ganz: Auf Zeile 1, Spalte 1 steht schon eine Dame"},
        Antwort{"TakenBack", 4, "r", "Richtig"}, Antwort{"CapitalR", 4, "R", "Richtig"},
        Antwort{"ACellWhereNoneIsLeft", 4, "3 2",
                "Nicht ganz: Zeile 3, Spalte 2 ist von der Dame in Zeile 2, Spalte 3 bedroht "
                "(Diagonale)"},
        Antwort{"TriedBeforeInThisCall", 6, "2 3",
                "Nicht ganz: Zeile 2, Spalte 3 ist frei, wurde aber fuer die 2. Dame schon ohne "
                "Erfolg versucht"},
        Antwort{"OnAfterTheQueenTakenBack", 6, "2 4", "Richtig"},
        Antwort{"RowOutsideTheBoard", 1, "5 1",
                "unlesbar: Bitte ZEILE SPALTE (Zeile 1 bis 4, Spalte 1 bis 4) oder r eingeben"},
        Antwort{"Zero", 1, "0 1",
                "unlesbar: Bitte ZEILE SPALTE (Zeile 1 bis 4, Spalte 1 bis 4) oder r eingeben"},
        Antwort{"OneNumber", 1, "1",
                "unlesbar: Bitte ZEILE SPALTE (Zeile 1 bis 4, Spalte 1 bis 4) oder r eingeben"},
        Antwort{"ThreeNumbers", 1, "1 1 1",
                "unlesbar: Bitte ZEILE SPALTE (Zeile 1 bis 4, Spalte 1 bis 4) oder r eingeben"},
        Antwort{"Words", 1, "oben links",
                "unlesbar: Bitte ZEILE SPALTE (Zeile 1 bis 4, Spalte 1 bis 4) oder r eingeben"}),
    testing::PrintToStringParamName());

// The cell of a queen as the view counts it: row by row.
std::int32_t feldVon(std::int32_t c, std::int32_t r) {
    // Multiplying by maxBoardSize, not by the board's own width, gives a cell the same number on
    // boards of any size. Numbers rise in scan order, so comparing two of them tells which cell
    // the search reaches first.
    return r * maxBoardSize + c;
}

// What the search has done up to a step, told from its steps alone: the standing queens and,
// for each call still running, the cells it has tried and taken back.
struct Verlauf {
    // In the order they were set, so the last entry is the queen that the next step back removes.
    std::vector<std::int32_t> damen;
    // The outermost call has its empty set from the start. There is thus one set more than there
    // are standing queens, and the last one belongs to the call that makes the next step.
    std::vector<std::set<std::int32_t>> versucht{{}};

    void weiter(const damenZug& zug) {
        if (zug.gesetzt) {
            // A queen set opens a call for the next queen, and that call has tried nothing yet.
            damen.push_back(feldVon(zug.c, zug.r));
            versucht.emplace_back();
        } else {
            damen.pop_back();
            // The ended call's set must go before the cell is noted, or the cell would be lost
            // with it. Step 4 drops the fourth queen's set and notes (4,2) for the third; step 5
            // drops that one and notes (2,3) for the second queen, where step 6 finds it.
            versucht.pop_back();
            versucht.back().insert(feldVon(zug.c, zug.r));
        }
    }
};

struct Brett {
    const char* name;
    std::int32_t zeilen;
    std::int32_t spalten;
    std::int32_t damen;
};

void PrintTo(const Brett& b, std::ostream* os) {
    *os << b.name;
}

class DamenBildReasons : public testing::TestWithParam<Brett> {};

// Every cell and r at every step: only the search's own step is right, and each reason for
// a wrong one is checked against what the search has done.
TEST_P(DamenBildReasons, OnlyTheSearchsStepIsRightAndEveryReasonIsTrue) {
    const Brett& b = GetParam();
    const Suche s(b.zeilen, b.spalten, b.damen);
    // Without a step the loop below would not run and the test would pass having checked nothing.
    ASSERT_FALSE(s.zuege.empty());
    auto bild = s.bild();
    Verlauf verlauf;
    // Groups 1 and 2 are the cell asked about, 3 and 4 the row and column of the attacking queen,
    // and 5 the line they share. regex_match needs the whole sentence to fit, so a changed wording
    // ends in the failure branch below.
    const std::regex bedroht(
        "Nicht ganz: Zeile ([0-9]+), Spalte ([0-9]+) ist von der Dame in "
        "Zeile ([0-9]+), Spalte ([0-9]+) bedroht \\((Zeile|Spalte|Diagonale)\\)");
    for (const damenZug& zug : s.zuege) {
        const std::optional<watch::question> q = frage(*bild, zug, watch::learning::guessing);
        ASSERT_TRUE(q);
        // The answers are r and each cell of the board. On 4 x 4 that makes 17 answers a step, or
        // 578 verdicts over the 34 steps.
        std::vector<std::string> antworten{"r"};
        for (std::int32_t y = 1; y <= s.m; ++y) {
            for (std::int32_t x = 1; x <= s.n; ++x) {
                antworten.push_back(std::to_string(y) + " " + std::to_string(x));
            }
        }
        int richtig = 0;
        for (const std::string& antwort : antworten) {
            const watch::verdict v = bild->judge(zug, *q, antwort);
            ASSERT_NE(v.result, watch::verdict::outcome::unreadable) << antwort;
            const std::string worte = watch::verdictWords(v);
            if (v.result == watch::verdict::outcome::right) {
                ++richtig;
                // Steps count rows and columns from 0, answers from 1.
                EXPECT_EQ(antwort, zug.gesetzt
                                       ? std::to_string(zug.r + 1) + " " + std::to_string(zug.c + 1)
                                       : "r");
                continue;
            }
            // Taking back can only be wrong when the search itself sets a queen at this step. The
            // reason's wording is not examined any further here.
            if (antwort == "r") {
                EXPECT_TRUE(zug.gesetzt) << worte;
                continue;
            }
            const std::int32_t y = std::stoi(antwort) - 1;
            // The rest of the string starts with the blank, which stoi skips; the call above stops
            // reading at that blank.
            const std::int32_t x = std::stoi(antwort.substr(antwort.find(' '))) - 1;
            const std::int32_t feld = feldVon(x, y);
            std::smatch teile;
            if (worte.find("steht schon eine Dame") != std::string::npos) {
                EXPECT_NE(std::find(verlauf.damen.begin(), verlauf.damen.end(), feld),
                          verlauf.damen.end())
                    << worte;
            } else if (std::regex_match(worte, teile, bedroht)) {
                const std::int32_t c = std::stoi(teile[4]) - 1;
                const std::int32_t r = std::stoi(teile[3]) - 1;
                EXPECT_NE(std::find(verlauf.damen.begin(), verlauf.damen.end(), feldVon(c, r)),
                          verlauf.damen.end())
                    << worte;
                // The diagonal test accepts both directions. For the queen in (1,1) and the cell
                // (2,2), both differences are 1.
                const std::string linie = teile[5];
                EXPECT_TRUE(linie == "Zeile"    ? r == y
                            : linie == "Spalte" ? c == x
                                                : x - c == y - r || x - c == r - y)
                    << worte;
            } else if (worte.find("schon ohne Erfolg versucht") != std::string::npos) {
                // The last set belongs to the call now choosing. A cell tried only by an outer
                // call does not count for this reason.
                EXPECT_EQ(verlauf.versucht.back().count(feld), 1U) << worte;
            } else if (worte.find("vorher kommt noch ein freies Feld") != std::string::npos) {
                // An earlier free cell can exist only if the search is about to use one, and that
                // cell must come before the answer in scan order.
                ASSERT_TRUE(zug.gesetzt) << worte;
                EXPECT_LT(feldVon(zug.c, zug.r), feld) << worte;
            } else {
                // A new kind of reason needs a branch of its own above, otherwise it fails here.
                ADD_FAILURE() << "a reason of no kind checked here: " << worte;
            }
        }
        EXPECT_EQ(richtig, 1);
        // Picture and history move on together, and only after all answers are judged. Doing it
        // sooner would check the reasons against the board after the step.
        bild->forward(zug);
        verlauf.weiter(zug);
    }
}

// The 3 x 3 board has no solution, so its search also runs through the steps that take back the
// last tries. The 3 x 5 board tells rows from columns.
INSTANTIATE_TEST_SUITE_P(Bretter, DamenBildReasons,
                         testing::Values(Brett{"FourOnFourByFour", 4, 4, 4},
                                         Brett{"FiveOnFiveByFive", 5, 5, 5},
                                         Brett{"ThreeOnThreeByThreeImpossible", 3, 3, 3},
                                         Brett{"FourOnThreeByFive", 3, 5, 3},
                                         Brett{"SixOnSixBySix", 6, 6, 6}),
                         testing::PrintToStringParamName());

TEST(DamenBildQuestions, TheRehearsalCountsEveryStepOfTheSearchOnACopy) {
    const Suche& s = vierAufVier();
    watch::quizPlan plan;
    plan.mode = watch::learning::guessing;
    const watch::quiz quiz(plan);
    const damenSuche suche{s.anfang, 4, 4, 4};
    watch::rehearsal<damenSuche> probe(suche, quiz);
    damenBeobachter<watch::rehearsal<damenSuche>, true> beobachter(probe);
    // The count must equal the 34 steps recorded for the same search, although no picture is
    // involved here.
    suche.rehearse(beobachter);
    EXPECT_EQ(probe.decisions(), 34);
    // The board it began on is as it was.
    EXPECT_EQ(stehendeDamen(s.anfang, 4, 4), 0);
}

// The rows variant makes other steps than dame: the rehearsal counts those of the run.
TEST(DamenBildQuestions, TheRehearsalSearchesAsTheRunsVariantDoes) {
    brett anfang{};
    brett feld{};
    init(anfang, 6, 6);
    init(feld, 6, 6);
    const damenSuche suche{anfang, 6, 6, 6, damenVariante::zeilenweise};
    // The expected number comes from a real run of the same variant on a board of its own, so no
    // fixed count has to be kept here.
    const std::vector<damenZug> zuege =
        recordedSteps(suche, [&](auto& b) { dame(damenVariante::zeilenweise, 6, feld, 6, 6, b); });
    watch::quizPlan plan;
    plan.mode = watch::learning::guessing;
    const watch::quiz quiz(plan);
    watch::rehearsal<damenSuche> probe(suche, quiz);
    damenBeobachter<watch::rehearsal<damenSuche>, true> beobachter(probe);
    suche.rehearse(beobachter);
    EXPECT_EQ(probe.decisions(), static_cast<long long>(zuege.size()));
    // The classic search of the same board makes a different number of steps.
    brett leer{};
    // `feld` has already been searched on, so the classic search gets a fresh board.
    init(leer, 6, 6);
    const std::vector<damenZug> klassisch =
        recordedSteps(damenSuche{anfang, 6, 6, 6}, [&](auto& b) { dame(6, leer, 6, 6, b); });
    // If both variants made equally many steps, the comparison above could not tell which of them
    // the rehearsal had used.
    EXPECT_NE(klassisch.size(), zuege.size());
}

} // namespace
