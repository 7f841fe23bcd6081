// The bubblesort's questions: after each comparison whether it exchanges, at the end of
// each pass which value it brought to its place; the verdicts at chosen steps, and for every
// answer at every step of whole sorts that only the sort's own step is right and that each
// reason is true.
#include "sortanzeige.h"

#include "common/testing/recorded_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace sortbench;

namespace {

// A sort of the values, its steps and its picture.
struct Sortierung {
    std::vector<int> anfang;
    std::vector<sortSchritt> schritte;

    explicit Sortierung(std::vector<int> werte) : anfang(std::move(werte)) {
        std::vector<int> kopie = anfang;
        const sortSuche suche{anfang.data(), static_cast<int>(anfang.size())};
        schritte = recordedSteps(suche, [&](auto& b) {
            bubblesortWith<nurTauschen>(kopie.data(), static_cast<int>(kopie.size()), b);
        });
    }
    std::unique_ptr<watch::view<sortSchritt>> bild() const {
        return sortSuche{anfang.data(), static_cast<int>(anfang.size())}.picture();
    }
    // The verdict on the answer to the question of that kind about step `schritt` (from 1).
    std::string urteil(std::size_t schritt, const std::string& art, const std::string& antwort,
                       watch::learning mode = watch::learning::guessing) const {
        auto b = bild();
        for (std::size_t i = 0; i + 1 < schritt; ++i) {
            b->forward(schritte[i]);
        }
        for (const watch::question& q : b->ask(schritte[schritt - 1], mode)) {
            if (q.kind == art) {
                const watch::verdict v = b->judge(schritte[schritt - 1], q, antwort);
                return v.result == watch::verdict::outcome::unreadable ? "unlesbar: " + v.reason
                                                                       : watch::verdictWords(v);
            }
        }
        return "keine Frage";
    }
};

const Sortierung& acht() {
    static const Sortierung s({5, 3, 8, 1, 9, 2, 7, 4});
    return s;
}

// Steps of 5 3 8 1 9 2 7 4: 1 is pass 1, 2 compares 5 and 3, 3 exchanges them, 4 compares 5
// and 8, 5 compares 8 and 1; 13 is the pass's last exchange, 14 pass 2. Pass 6, with 3 values,
// is step 45, right after a comparison that exchanged nothing.
struct Antwort {
    const char* name;
    std::size_t schritt;
    std::string art;
    std::string antwort;
    std::string urteil;
};

void PrintTo(const Antwort& a, std::ostream* os) {
    *os << a.name;
}

class BalkenBildVerdict : public testing::TestWithParam<Antwort> {};

TEST_P(BalkenBildVerdict, SaysWhyTheSortDoesWhatItDoes) {
    const Antwort& a = GetParam();
    EXPECT_EQ(acht().urteil(a.schritt, a.art, a.antwort), a.urteil);
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, BalkenBildVerdict,
    testing::Values(
        Antwort{"ExchangeRight", 3, "Tausch", "j", "Richtig"},
        Antwort{"ExchangeCapital", 3, "Tausch", "J", "Richtig"},
        Antwort{"ExchangeMissed", 3, "Tausch", "n",
                "Nicht ganz: 5 > 3 an Stelle 1 und 2: der groessere Wert kommt nach rechts"},
        Antwort{"NoExchangeRight", 5, "Tausch", "n", "Richtig"},
        Antwort{"NoExchangeMissed", 5, "Tausch", "j",
                "Nicht ganz: 5 <= 8 an Stelle 2 und 3: es bleibt, wie es ist"},
        Antwort{"ExchangeUnreadable", 3, "Tausch", "ja",
                "unlesbar: Bitte j (ja, es wird getauscht) oder n eingeben"},
        Antwort{"NoQuestionBeforeAComparison", 2, "Tausch", "j", "keine Frage"},
        Antwort{"NoPlaceWithinAPass", 3, "Platz", "8", "keine Frage"},
        Antwort{"PlaceRight", 14, "Platz", "8", "Richtig"},
        Antwort{"PlaceWrong", 14, "Platz", "3",
                "Nicht ganz: An Stelle 3 steht 1, nicht der groesste der Werte an Stelle 1 bis "
                "8, den der Durchlauf ans Ende trug"},
        Antwort{"PlaceUnreadable", 14, "Platz", "9",
                "unlesbar: Bitte die Stelle eines Balkens eingeben, 1 bis 8"},
        // Pass 5 ends with a comparison that exchanges nothing: both questions at once.
        Antwort{"LastComparisonOfAPass", 45, "Tausch", "n", "Richtig"},
        Antwort{"PlaceOfAnEarlierPass", 45, "Platz", "8",
                "Nicht ganz: An Stelle 8 stand 9 schon vor diesem Durchlauf an seinem Platz"}),
    testing::PrintToStringParamName());

TEST(BalkenBildQuestions, SelbstAsksEveryExchangeAndNoPlace) {
    const Sortierung& s = acht();
    EXPECT_EQ(s.urteil(3, "Tausch", "j", watch::learning::doing), "Richtig");
    EXPECT_EQ(s.urteil(14, "Platz", "8", watch::learning::doing), "keine Frage");
}

TEST(BalkenBildQuestions, ALineQuestionSaysTheValuesThePictureShows) {
    const Sortierung& s = acht();
    auto b = s.bild();
    b->forward(s.schritte[0]);
    b->forward(s.schritte[1]);
    const std::vector<watch::question> q = b->ask(s.schritte[2], watch::learning::guessing);
    ASSERT_EQ(q.size(), 1U);
    EXPECT_EQ(q[0].context, "Werte: 5 3 8 1 9 2 7 4; verglichen: Stelle 1 und 2");
    EXPECT_EQ(q[0].text, "Wird getauscht?");
}

class BalkenBildReasons : public testing::TestWithParam<std::vector<int>> {};

// Every answer at every step: only the sort's own step is right, and each reason holds for
// the values as they stand.
TEST_P(BalkenBildReasons, OnlyTheSortsStepIsRightAndEveryReasonIsTrue) {
    const Sortierung s(GetParam());
    auto bild = s.bild();
    std::vector<int> werte = s.anfang;
    const sortSchritt* vorher = nullptr;
    int fragen = 0;
    for (const sortSchritt& schritt : s.schritte) {
        const std::vector<watch::question> gefragt = bild->ask(schritt, watch::learning::guessing);
        const bool nachVergleich = vorher != nullptr && vorher->was == sortSchritt::art::vergleich;
        const bool passEnde = schritt.was == sortSchritt::art::aufruf && schritt.ebene > 1;
        ASSERT_EQ(gefragt.size(), (nachVergleich ? 1U : 0U) + (passEnde ? 1U : 0U));
        for (const watch::question& q : gefragt) {
            ++fragen;
            if (q.kind == "Tausch") {
                const int links = werte[static_cast<std::size_t>(vorher->i)];
                const int rechts = werte[static_cast<std::size_t>(vorher->j)];
                const bool tauscht = schritt.was == sortSchritt::art::tausch;
                EXPECT_EQ(tauscht, links > rechts);
                EXPECT_EQ(bild->judge(schritt, q, tauscht ? "j" : "n").result,
                          watch::verdict::outcome::right);
                const watch::verdict falsch = bild->judge(schritt, q, tauscht ? "n" : "j");
                EXPECT_EQ(falsch.result, watch::verdict::outcome::wrong);
                EXPECT_EQ(falsch.reason.rfind(std::to_string(links) + (tauscht ? " > " : " <= ") +
                                                  std::to_string(rechts),
                                              0),
                          0U)
                    << falsch.reason;
                continue;
            }
            ASSERT_EQ(q.kind, "Platz");
            // The pass before sorted one value more than this call, its largest went last.
            const int ende = schritt.anzahl;
            const int groesster = *std::max_element(werte.begin(), werte.begin() + ende + 1);
            EXPECT_EQ(werte[static_cast<std::size_t>(ende)], groesster);
            for (int stelle = 1; stelle <= static_cast<int>(werte.size()); ++stelle) {
                const watch::verdict v = bild->judge(schritt, q, std::to_string(stelle));
                const int wert = werte[static_cast<std::size_t>(stelle - 1)];
                const bool richtig = wert == groesster && stelle - 1 <= ende;
                EXPECT_EQ(v.result == watch::verdict::outcome::right, wert == groesster) << stelle;
                if (!richtig && stelle - 1 > ende && wert != groesster) {
                    EXPECT_NE(v.reason.find("schon vor diesem Durchlauf"), std::string::npos);
                } else if (!richtig && wert != groesster) {
                    EXPECT_LT(wert, groesster) << v.reason;
                }
            }
        }
        bild->forward(schritt);
        if (schritt.was == sortSchritt::art::tausch) {
            std::swap(werte[static_cast<std::size_t>(schritt.i)],
                      werte[static_cast<std::size_t>(schritt.j)]);
        }
        vorher = &schritt;
    }
    const int n = static_cast<int>(s.anfang.size());
    // A question after each comparison, n(n-1)/2, and one at the end of each pass but the
    // last, n - 1.
    EXPECT_EQ(fragen, n < 2 ? 0 : n * (n - 1) / 2 + n - 1);
}

INSTANTIATE_TEST_SUITE_P(Werte, BalkenBildReasons,
                         testing::Values(std::vector<int>{5, 3, 8, 1, 9, 2, 7, 4},
                                         std::vector<int>{1, 2, 3, 4, 5},
                                         std::vector<int>{4, 4, 2, 4, 1},
                                         std::vector<int>{9, 7, 5, 3, 1, 0}, std::vector<int>{2},
                                         std::vector<int>{}));

// The early end stops after a pass without exchange: the rehearsal spreads the questions
// over the passes the run makes, not over those of the plain sort.
TEST(SortFragen, TheRehearsalSortsAsTheRunsVariantDoes) {
    const std::vector<int> werte{1, 2, 4, 3, 5, 6};
    const sortSuche suche{werte.data(), static_cast<int>(werte.size()), sortVariante::fruehesEnde};
    std::vector<int> kopie = werte;
    const std::vector<sortSchritt> schritte = recordedSteps(suche, [&](auto& b) {
        bubblesortWith<nurTauschen, keineZaehlung, true>(kopie.data(),
                                                         static_cast<int>(kopie.size()), b);
    });
    // The questions the run's picture asks, step by step.
    long long gefragt = 0;
    auto bild = suche.picture();
    for (const sortSchritt& schritt : schritte) {
        gefragt += static_cast<long long>(bild->ask(schritt, watch::learning::guessing).size());
        bild->forward(schritt);
    }
    watch::quizPlan plan;
    plan.mode = watch::learning::guessing;
    const watch::quiz quiz(plan);
    watch::rehearsal<sortSuche> probe(suche, quiz);
    sortBeobachter<watch::rehearsal<sortSuche>, true> beobachter(probe);
    suche.rehearse(beobachter);
    EXPECT_EQ(probe.decisions(), gefragt);
    EXPECT_GT(gefragt, 0);
}

// The early end's own step follows the pass that exchanged nothing: the value that pass
// left at its place is the last of the values it compared, one place before the count of
// a further call.
TEST(SortFragen, TheEarlyEndAsksForThePlaceOfItsQuietPass) {
    const std::vector<int> werte{1, 3, 2, 4};
    const sortSuche suche{werte.data(), static_cast<int>(werte.size()), sortVariante::fruehesEnde};
    std::vector<int> kopie = werte;
    const std::vector<sortSchritt> schritte = recordedSteps(suche, [&](auto& b) {
        bubblesortWith<nurTauschen, keineZaehlung, true>(kopie.data(),
                                                         static_cast<int>(kopie.size()), b);
    });
    ASSERT_FALSE(schritte.empty());
    const sortSchritt& ende = schritte.back();
    ASSERT_TRUE(ende.frueh);
    // Pass 2 sorted the first three values, 1 2 3, and left 3 at place 3.
    ASSERT_EQ(ende.ebene, 2);
    auto bild = suche.picture();
    for (std::size_t i = 0; i + 1 < schritte.size(); ++i) {
        bild->forward(schritte[i]);
    }
    bool gefragt = false;
    for (const watch::question& q : bild->ask(ende, watch::learning::guessing)) {
        if (q.kind != "Platz") {
            continue;
        }
        gefragt = true;
        EXPECT_EQ(bild->judge(ende, q, "3").result, watch::verdict::outcome::right);
        EXPECT_EQ(bild->judge(ende, q, "2").result, watch::verdict::outcome::wrong);
    }
    EXPECT_TRUE(gefragt);
}

} // namespace
