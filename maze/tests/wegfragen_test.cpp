// The way search's questions: where they are asked, the verdict on each answer at chosen
// steps, and for every answer at every step of whole searches that exactly the search's own
// step is right and that the reason given for each other one is true.
#include "familie.h"
#include "labyrinth.h"
#include "weganzeige.h"

#include "common/testing/capture.h"
#include "common/testing/recorded_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace maze;

namespace {

// The one question the picture asks about the step, if any.
std::optional<watch::question> frage(const watch::view<wegZug>& bild, const wegZug& zug,
                                     watch::learning mode) {
    const std::vector<watch::question> fragen = bild.ask(zug, mode);
    EXPECT_LE(fragen.size(), 1U);
    return fragen.empty() ? std::nullopt : std::optional<watch::question>(fragen.front());
}

constexpr std::int32_t schrittX[] = {0, 1, 0, -1};
constexpr std::int32_t schrittY[] = {1, 0, -1, 0};

// A maze given row after row, its search's steps and its picture.
struct Suche {
    gitter anfang{};
    gitter lab{};
    std::int32_t n;
    std::int32_t m;
    std::vector<wegZug> zuege;
    wegVariante variante = wegVariante::klassisch;

    Suche(std::int32_t zeilen, std::int32_t spalten, const std::string& zellen)
        : n(spalten), m(zeilen) {
        for (std::int32_t y = 0; y < m; ++y) {
            for (std::int32_t x = 0; x < n; ++x) {
                anfang[y][x] = zellen[static_cast<std::size_t>(y * n + x)] - '0';
            }
        }
        finden();
    }
    explicit Suche(std::int32_t familie, wegVariante art = wegVariante::klassisch) : variante(art) {
        const familienLabyrinth l = baueFamilienLabyrinth(familie, anfang);
        n = l.spalten;
        m = l.zeilen;
        finden();
    }
    void finden() {
        std::copy(&anfang[0][0], &anfang[0][0] + maxBoardSize * maxBoardSize, &lab[0][0]);
        // The way found is printed by the search itself.
        printedBy([&] {
            zuege = recordedSteps(wegSuche{anfang, n, m, variante},
                                  [&](auto& b) { sucheWeg(variante, lab, n, m, 0, 0, b); });
        });
    }
    std::unique_ptr<watch::view<wegZug>> bild() const {
        return wegSuche{anfang, n, m, variante}.picture();
    }
    std::string urteil(std::size_t schritt, const std::string& antwort) const {
        auto b = bild();
        for (std::size_t i = 0; i + 1 < schritt; ++i) {
            b->forward(zuege[i]);
        }
        const std::optional<watch::question> q =
            frage(*b, zuege[schritt - 1], watch::learning::guessing);
        if (!q) {
            return "keine Frage";
        }
        const watch::verdict v = b->judge(zuege[schritt - 1], *q, antwort);
        return v.result == watch::verdict::outcome::unreadable ? "unlesbar: " + v.reason
                                                               : watch::verdictWords(v);
    }
};

// Down from the start is a wall; right leads on to a dead end below and the way on to the
// exit at the right: 1 enters (1,1), 2 (1,2), 3 (2,2), 4 (3,2), 5 frees (3,2), 6 frees
// (2,2), 7 enters (1,3), ...
const Suche& sackgasse() {
    static const Suche suche(3, 4,
                             "0000"
                             "1011"
                             "1010");
    return suche;
}

TEST(WegBildQuestions, TheStartIsEnteredUnaskedAndEveryStepAfterItAsksWhichWay) {
    const Suche& s = sackgasse();
    auto b = s.bild();
    EXPECT_FALSE(frage(*b, s.zuege[0], watch::learning::guessing));
    b->forward(s.zuege[0]);
    for (std::size_t i = 1; i < s.zuege.size(); ++i) {
        const std::optional<watch::question> q = frage(*b, s.zuege[i], watch::learning::guessing);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->kind, "Richtung");
        EXPECT_TRUE(q->keys.directions);
        b->forward(s.zuege[i]);
    }
    EXPECT_FALSE(frage(*b, wegSuche{s.anfang, s.n, s.m}.endStep({}), watch::learning::guessing));
    EXPECT_EQ(s.urteil(2, "rechts"), "Richtig");
    const auto zweiter = s.bild();
    zweiter->forward(s.zuege[0]);
    const std::optional<watch::question> q = frage(*zweiter, s.zuege[1], watch::learning::doing);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text, "Wohin gehst du von Zeile 1, Spalte 1?");
}

struct Antwort {
    const char* name;
    std::size_t schritt; // the step asked about, from 1
    std::string antwort;
    std::string urteil;
};

void PrintTo(const Antwort& a, std::ostream* os) {
    *os << a.name;
}

class WegBildVerdict : public testing::TestWithParam<Antwort> {};

TEST_P(WegBildVerdict, SaysWhatIsWrongWithTheDirectionChosen) {
    EXPECT_EQ(sackgasse().urteil(GetParam().schritt, GetParam().antwort), GetParam().urteil);
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, WegBildVerdict,
    testing::Values(
        Antwort{"Right", 2, "rechts", "Richtig"}, Antwort{"AnyCase", 2, "Rechts", "Richtig"},
        Antwort{"Wall", 2, "unten", "Nicht ganz: Nach unten ist eine Wand"},
        Antwort{"Edge", 2, "oben", "Nicht ganz: Nach oben ist der Rand des Labyrinths"},
        Antwort{"BackWhileADirectionIsLeft", 2, "r",
                "Nicht ganz: r gewaehlt, aber von Zeile 1, Spalte 1 fuehrt noch eine Richtung zu "
                "einem freien Feld, die die Suche noch nicht versucht hat"},
        Antwort{"OnTheWay", 3, "links",
                "Nicht ganz: Nach links liegt Zeile 1, Spalte 1, schon auf dem Weg"},
        Antwort{"ALaterFreeDirection", 3, "rechts",
                "Nicht ganz: Nach rechts ist frei, aber die Suche versucht unten, rechts, oben, "
                "links: vorher kommt noch eine freie Richtung"},
        Antwort{"FreedAtADeadEnd", 5, "r", "Richtig"},
        Antwort{"TriedInThisCall", 6, "unten",
                "Nicht ganz: Nach unten ist frei, wurde aber von hier in diesem Aufruf schon ohne "
                "Erfolg versucht"},
        Antwort{"OnAfterTheDeadEnd", 7, "rechts", "Richtig"},
        Antwort{"Word", 2, "vorwaerts",
                "unlesbar: Bitte unten, rechts, oben, links oder r (freigeben und zurueck) "
                "eingeben"},
        Antwort{"Empty", 2, "",
                "unlesbar: Bitte unten, rechts, oben, links oder r (freigeben und zurueck) "
                "eingeben"}),
    testing::PrintToStringParamName());

// What the search has done up to a step, told from its steps alone: the way and, for each
// cell on it, the directions tried from it in its call and freed again.
struct Verlauf {
    struct zelle {
        std::int32_t x;
        std::int32_t y;
        std::set<int> versucht;
    };
    std::vector<zelle> weg;
    // The cells the search with memory left marked, row * maxBoardSize + column.
    std::set<std::int32_t> gemerkteFelder;

    void weiter(const wegZug& zug) {
        if (zug.betreten) {
            weg.push_back({zug.x, zug.y, {}});
            return;
        }
        if (zug.gemerkt) {
            gemerkteFelder.insert(zug.y * maxBoardSize + zug.x);
        }
        const zelle frei = weg.back();
        weg.pop_back();
        for (int r = 0; !weg.empty() && r < 4; ++r) {
            if (weg.back().x + schrittX[r] == frei.x && weg.back().y + schrittY[r] == frei.y) {
                weg.back().versucht.insert(r);
            }
        }
    }
    bool aufDemWeg(std::int32_t x, std::int32_t y) const {
        for (const zelle& z : weg) {
            if (z.x == x && z.y == y) {
                return true;
            }
        }
        return false;
    }
};

struct Fall {
    const char* name;
    Suche (*machen)();
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class WegBildReasons : public testing::TestWithParam<Fall> {};

// Every direction and r at every step: only the search's own step is right, and each reason
// for a wrong one is checked against the maze and what the search has done.
TEST_P(WegBildReasons, OnlyTheSearchsStepIsRightAndEveryReasonIsTrue) {
    const Suche s = GetParam().machen();
    ASSERT_GT(s.zuege.size(), 1U);
    auto bild = s.bild();
    Verlauf verlauf;
    bild->forward(s.zuege[0]);
    verlauf.weiter(s.zuege[0]);
    for (std::size_t i = 1; i < s.zuege.size(); ++i) {
        const wegZug& zug = s.zuege[i];
        const std::optional<watch::question> q = frage(*bild, zug, watch::learning::guessing);
        ASSERT_TRUE(q);
        const Verlauf::zelle hier = verlauf.weg.back();
        int richtig = 0;
        for (int r = -1; r < 4; ++r) {
            const std::string antwort = r < 0 ? "r" : watch::directionWords[r];
            const watch::verdict v = bild->judge(zug, *q, antwort);
            const std::string worte = watch::verdictWords(v);
            if (v.result == watch::verdict::outcome::right) {
                ++richtig;
                EXPECT_TRUE(r < 0 ? !zug.betreten
                                  : zug.betreten && hier.x + schrittX[r] == zug.x &&
                                        hier.y + schrittY[r] == zug.y)
                    << antwort;
                continue;
            }
            if (r < 0) {
                EXPECT_TRUE(zug.betreten) << worte;
                continue;
            }
            const std::int32_t x = hier.x + schrittX[r];
            const std::int32_t y = hier.y + schrittY[r];
            const bool drin = x >= 0 && x < s.n && y >= 0 && y < s.m;
            if (worte.find("der Rand") != std::string::npos) {
                EXPECT_FALSE(drin) << worte;
            } else if (worte.find("eine Wand") != std::string::npos) {
                ASSERT_TRUE(drin) << worte;
                EXPECT_NE(s.anfang[y][x], frei) << worte;
                EXPECT_FALSE(verlauf.aufDemWeg(x, y)) << worte;
            } else if (worte.find("gemerkt: die Suche betritt es nie wieder") !=
                       std::string::npos) {
                EXPECT_TRUE(drin && verlauf.gemerkteFelder.count(y * maxBoardSize + x) == 1)
                    << worte;
            } else if (worte.find("schon auf dem Weg") != std::string::npos) {
                EXPECT_TRUE(drin && verlauf.aufDemWeg(x, y)) << worte;
            } else if (worte.find("in diesem Aufruf schon ohne Erfolg versucht") !=
                       std::string::npos) {
                EXPECT_EQ(hier.versucht.count(r), 1U) << worte;
            } else if (worte.find("vorher kommt noch eine freie Richtung") != std::string::npos) {
                ASSERT_TRUE(zug.betreten) << worte;
                int genommen = 0;
                while (hier.x + schrittX[genommen] != zug.x ||
                       hier.y + schrittY[genommen] != zug.y) {
                    ++genommen;
                }
                EXPECT_LT(genommen, r) << worte;
                EXPECT_EQ(hier.versucht.count(r), 0U) << worte;
            } else {
                ADD_FAILURE() << "a reason of no kind checked here: " << worte;
            }
        }
        EXPECT_EQ(richtig, 1) << "step " << i + 1;
        bild->forward(zug);
        verlauf.weiter(zug);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labyrinthe, WegBildReasons,
    testing::Values(Fall{"DeadEnd", [] { return sackgasse(); }},
                    Fall{"RoomOfTheFamily", [] { return Suche(2); }},
                    Fall{"RoomOfTheFamilyWithMemory", [] { return Suche(2, wegVariante::merken); }},
                    // Open but for the exit: the search tries every path and finds none.
                    Fall{"NoWayOut",
                         [] {
                             return Suche(3, 3,
                                          "000"
                                          "000"
                                          "001");
                         }},
                    // The sample's first rows, with a way along the top.
                    Fall{"Sample",
                         [] {
                             return Suche(5, 9,
                                          "000100010"
                                          "110101010"
                                          "000101010"
                                          "011101011"
                                          "010001000");
                         }}),
    testing::PrintToStringParamName());

// N questions spread over the search: the rehearsal counts the steps the run asks about,
// in either variant.
TEST(WegBildQuestions, TheRehearsalCountsEveryStepAfterTheStartOnACopy) {
    for (const wegVariante variante : {wegVariante::klassisch, wegVariante::merken}) {
        const Suche s(2, variante);
        watch::quizPlan plan;
        plan.mode = watch::learning::guessing;
        const watch::quiz quiz(plan);
        const wegSuche suche{s.anfang, s.n, s.m, variante};
        watch::rehearsal<wegSuche> probe(suche, quiz);
        wegBeobachter<watch::rehearsal<wegSuche>, true> beobachter(probe);
        suche.rehearse(beobachter);
        // The start is entered unasked.
        EXPECT_EQ(probe.decisions(), static_cast<long long>(s.zuege.size()) - 1);
        EXPECT_EQ(felderMit(s.anfang, s.n, s.m, weg), 0);
    }
}

} // namespace
