/*
 * Checks the ascending list in four ways: its order and links after each step, the text it prints,
 * the drawings and explanations made from it, and what it does when an allocation is refused.
 * Tests that need a real list hold it in Liste, which releases it at the end, and mostly read it
 * through pruefeVerkettung, which checks the links on the way and returns plain values. Two
 * parameterised suites run sequences of steps. One has its expected results written out, the other
 * works them out from the values before each step with its own statement of the rules.
 */
#include "common/testing/capture.h"
#include "common/testing/failing_allocation.h"
#include "doppelteListe.h"
#include "listenanzeige.h"
#include "used_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Through the list's own allocation, the one the tests make fail. Judged by the anchor it
// gave, not by its answer: a createList that answers wrongly must fail the tests, not skip them.
bool probeAllocation() {
    // Starts at null, so a createList that stores no address counts as refused too.
    listdemo::liste* probe = nullptr;
    listdemo::createList(&probe);
    const bool refused = probe == nullptr;
    // After a refusal this passes null, which listeFreigeben leaves alone.
    listdemo::listeFreigeben(probe);
    return refused;
}

namespace listdemo {
namespace {

using Werte = std::vector<int>;

// Walks the list both ways, checks that the two directions agree node by node and that
// the anchor's ends are the ends of the chain, and gives the values from the front.
Werte pruefeVerkettung(const liste* l) {
    Werte vorwaerts;
    const knoten* vorher = nullptr;
    for (const knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        // The first node must have no vorgaenger, each later one the node the walk just came from.
        EXPECT_EQ(k->vorgaenger, vorher) << "at value " << k->wert;
        vorwaerts.push_back(k->wert);
        vorher = k;
        // A chain that runs in a circle would keep this loop going and the vector growing without
        // end. A list in these tests must therefore stay at 1000 values or fewer.
        if (vorwaerts.size() > 1000) {
            ADD_FAILURE() << "the chain does not end";
            break;
        }
    }
    // vorher is the last node reached, or null when there was none, so an empty list must have a
    // null ende as well.
    EXPECT_EQ(l->ende, vorher);

    Werte rueckwaerts;
    const knoten* nachher = nullptr;
    for (const knoten* k = l->ende; k != nullptr; k = k->vorgaenger) {
        EXPECT_EQ(k->nachfolger, nachher) << "at value " << k->wert;
        // Inserting at the front turns the backward reading round, so both vectors can be compared
        // as they are.
        rueckwaerts.insert(rueckwaerts.begin(), k->wert);
        nachher = k;
        if (rueckwaerts.size() > 1000) {
            ADD_FAILURE() << "the chain does not end";
            break;
        }
    }
    EXPECT_EQ(l->anfang, nachher);
    EXPECT_EQ(vorwaerts, rueckwaerts);
    // The expectations above do not leave the function, so the values are returned even when a
    // link was wrong, and the caller's comparison still runs.
    return vorwaerts;
}

// Owns one list for the length of a test. It cannot be copied, because two objects with the same
// anchor would release it twice.
class Liste {
  public:
    // A constructor cannot use ASSERT, so a failure here is recorded and the test goes on. Tests
    // that must not continue with a null anchor assert l themselves.
    Liste() { EXPECT_EQ(createList(&l), 1); }
    ~Liste() { listeFreigeben(l); }
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    liste* l = nullptr;
};

enum class Aktion { einfuegen, loeschen, ausgeben };

// One call on the list together with the exact text it must print and the values it must leave
// behind.
struct Schritt {
    Aktion aktion;
    int wert;
    // Compared for loeschen alone; the other two actions return nothing and carry a 0 here.
    int ergebnis; // of loeschen
    std::string ausgabe;
    Werte danach;
};

Schritt rein(int wert, Werte danach) {
    return {Aktion::einfuegen, wert, 0, std::to_string(wert) + " einfuegen\n", danach};
}

// The result is 1 however many nodes go; the number shows in the text alone. raus(2, 2, {1})
// expects "Erfolg! 2 wurde 2 mal geloescht!" and a return value of 1.
Schritt raus(int wert, int anzahl, Werte danach) {
    return {Aktion::loeschen, wert, 1,
            "Erfolg! " + std::to_string(wert) + " wurde " + std::to_string(anzahl) +
                " mal geloescht!\n",
            danach};
}

Schritt nichtGefunden(int wert, Werte danach) {
    return {Aktion::loeschen, wert, 0, "Element nicht gefunden!\n", danach};
}

// An empty list and an absent value both give 0, so the message is what tells the two cases apart.
Schritt leer(int wert) {
    return {Aktion::loeschen, wert, 0, "Liste ist leer! Loeschen nicht moeglich!\n", {}};
}

// The heading is expected for an empty list too: ausgeben({}) stands for the heading line with no
// entries after it.
Schritt ausgeben(Werte werte) {
    std::string text = "\nListe ausgeben:\n";
    for (std::size_t i = 0; i < werte.size(); i++) {
        text += "liste[" + std::to_string(i) + "] = " + std::to_string(werte[i]) + "\n";
    }
    return {Aktion::ausgeben, 0, 0, text, werte};
}

struct Ablauf {
    const char* name;
    std::vector<Schritt> schritte;
};

// googletest finds this function through the namespace of the type. PrintToStringParamName makes
// the test's name from what it writes, so each name must be unique within its suite and consist of
// letters, digits and underscores.
void PrintTo(const Ablauf& c, std::ostream* os) {
    *os << c.name;
}

class DoppelteListe : public testing::TestWithParam<Ablauf> {};

TEST_P(DoppelteListe, KeepsOrderAndBothLinksAfterEachStep) {
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    EXPECT_EQ(pruefeVerkettung(liste.l), Werte{});
    int nummer = 0;
    for (const Schritt& s : GetParam().schritte) {
        // Steps count from 1 in the failure message, because the same action can occur several
        // times in one sequence.
        SCOPED_TRACE("step " + std::to_string(++nummer));
        // The outer comparison takes the printed text, so the return value of loeschen has to be
        // checked inside the captured call.
        EXPECT_EQ(printedBy([&] {
                      switch (s.aktion) {
                      case Aktion::einfuegen:
                          einfuegen(s.wert, liste.l);
                          break;
                      case Aktion::loeschen:
                          EXPECT_EQ(loeschen(s.wert, liste.l), s.ergebnis);
                          break;
                      case Aktion::ausgeben:
                          printListe(liste.l);
                          break;
                      }
                  }),
                  s.ausgabe);
        // Checked after each step and not just at the end, so that a wrong link is reported at the
        // step that made it.
        EXPECT_EQ(pruefeVerkettung(liste.l), s.danach);
    }
}

// The sequences cover deletion at the front, in the middle, at the end and of the whole list, for
// single nodes and for runs of equal values. AbsentValues looks for 2 between the nodes, 4 beyond
// the last and 0 before the first. OnlyNodeDeleted inserts 6 afterwards, since an emptied list
// must take a node again as a new one does.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoppelteListe,
    testing::Values(
        Ablauf{"Demo",
               {rein(1, {1}), rein(2, {1, 2}), rein(3, {1, 2, 3}), ausgeben({1, 2, 3}),
                raus(3, 1, {1, 2}), ausgeben({1, 2})}},
        Ablauf{"InsertOrder312", {rein(3, {3}), rein(1, {1, 3}), rein(2, {1, 2, 3})}},
        Ablauf{"InsertIntoTheMiddle",
               {rein(1, {1}), rein(5, {1, 5}), rein(3, {1, 3, 5}), rein(4, {1, 3, 4, 5}),
                rein(2, {1, 2, 3, 4, 5}), ausgeben({1, 2, 3, 4, 5})}},
        Ablauf{"Negatives", {rein(-1, {-1}), rein(-5, {-5, -1}), rein(0, {-5, -1, 0})}},
        Ablauf{"RunOfEqualValuesLeavesTheOnlyNode",
               {rein(2, {2}), rein(2, {2, 2}), rein(1, {1, 2, 2}), raus(2, 2, {1})}},
        Ablauf{"FirstRunDeleted",
               {rein(1, {1}), rein(1, {1, 1}), rein(2, {1, 1, 2}), raus(1, 2, {2})}},
        Ablauf{"MiddleRunDeleted",
               {rein(1, {1}), rein(3, {1, 3}), rein(2, {1, 2, 3}), rein(2, {1, 2, 2, 3}),
                raus(2, 2, {1, 3})}},
        Ablauf{"MiddleNodeDeleted",
               {rein(1, {1}), rein(2, {1, 2}), rein(3, {1, 2, 3}), raus(2, 1, {1, 3})}},
        Ablauf{"LastNodeDeleted",
               {rein(1, {1}), rein(2, {1, 2}), rein(3, {1, 2, 3}), raus(3, 1, {1, 2}),
                raus(2, 1, {1})}},
        Ablauf{"OnlyNodeDeleted",
               {rein(5, {5}), raus(5, 1, {}), ausgeben({}), leer(5), rein(6, {6})}},
        Ablauf{"EveryNodeDeleted",
               {rein(4, {4}), rein(4, {4, 4}), rein(4, {4, 4, 4}), raus(4, 3, {}), leer(4)}},
        Ablauf{"AbsentValues",
               {rein(1, {1}), rein(3, {1, 3}), nichtGefunden(2, {1, 3}), nichtGefunden(4, {1, 3}),
                nichtGefunden(0, {1, 3})}},
        Ablauf{"EmptyList", {leer(1), ausgeben({}), rein(1, {1})}}),
    testing::PrintToStringParamName());

// The chain drawn after each step of the demo and of a list that is emptied again.
TEST(DoppelteListe, ChainShowsBothLinksAndTheValuesReadBackwards) {
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    EXPECT_EQ(kette(liste.l), "NULL\n");
    std::string eins;
    std::string zwei;
    std::string drei;
    std::string geloescht;
    // Each drawing is kept as a string at once, because the next step changes the list it was made
    // from. The comparisons wait until the capture is over.
    printedBy([&] {
        einfuegen(1, liste.l);
        eins = kette(liste.l);
        einfuegen(2, liste.l);
        zwei = kette(liste.l);
        einfuegen(3, liste.l);
        drei = kette(liste.l);
        loeschen(3, liste.l);
        geloescht = kette(liste.l);
        loeschen(1, liste.l);
        loeschen(2, liste.l);
    });
    EXPECT_EQ(eins, "NULL <- [1] -> NULL\nrueckwaerts: 1\n");
    EXPECT_EQ(zwei, "NULL <- [1] <-> [2] -> NULL\nrueckwaerts: 2 1\n");
    EXPECT_EQ(drei, "NULL <- [1] <-> [2] <-> [3] -> NULL\nrueckwaerts: 3 2 1\n");
    EXPECT_EQ(geloescht, "NULL <- [1] <-> [2] -> NULL\nrueckwaerts: 2 1\n");
    EXPECT_EQ(kette(liste.l), "NULL\n");
}

// Of two equal values the new one has the star: in front of the old one at the start and in
// the middle, behind it at the end.
TEST(DoppelteListe, ChainMarksTheNodeJustInserted) {
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    std::vector<std::string> ketten;
    printedBy([&] {
        // The values reach each rule in turn: 3 enters an empty list, 7 goes to the end, the
        // second 3 to the front, the second 7 behind the old one, 5 into the middle, and the
        // second 5 before the first.
        for (const int wert : {3, 7, 3, 7, 5, 5}) {
            // Has to be taken before the insertion, since neuerKnoten finds the new node as the
            // one missing from this vector.
            const std::vector<const knoten*> vorher = knotenVon(liste.l);
            einfuegen(wert, liste.l);
            ketten.push_back(kette(liste.l, neuerKnoten(liste.l, vorher)));
        }
    });
    EXPECT_EQ(ketten, (std::vector<std::string>{
                          "NULL <- *[3] -> NULL\nrueckwaerts: 3\n",
                          "NULL <- [3] <-> *[7] -> NULL\nrueckwaerts: 7 3\n",
                          "NULL <- *[3] <-> [3] <-> [7] -> NULL\nrueckwaerts: 7 3 3\n",
                          "NULL <- [3] <-> [3] <-> [7] <-> *[7] -> NULL\nrueckwaerts: 7 7 3 3\n",
                          "NULL <- [3] <-> [3] <-> *[5] <-> [7] <-> [7] -> NULL\n"
                          "rueckwaerts: 7 7 5 3 3\n",
                          "NULL <- [3] <-> [3] <-> *[5] <-> [5] <-> [7] <-> [7] -> NULL\n"
                          "rueckwaerts: 7 7 5 5 3 3\n"}));
}

// A broken back link shows: the chain draws only the forward link there, and reading back
// from the end stops where the back links stop.
TEST(DoppelteListe, ChainDrawsOnlyTheLinksThatAreThere) {
    // Built by hand from local nodes, because the gap between 1 and 2 is wanted here. The nodes
    // are not from the list's allocation, so this list must not go to listeFreigeben. They are
    // declared from the back so that each can point to its successor.
    knoten drei{3, nullptr, nullptr};
    knoten zwei{2, nullptr, &drei};
    knoten eins{1, nullptr, &zwei};
    // The one back link that is set. zwei keeps a null vorgaenger, so reading back gives 3 and 2
    // and stops before 1.
    drei.vorgaenger = &zwei;
    liste l{&eins, &drei};
    EXPECT_EQ(kette(&l), "NULL <- [1] -> [2] <-> [3] -> NULL\nrueckwaerts: 3 2\n");
}

TEST(DoppelteListe, EqualToTheFirstValueGoesInFront) {
    Liste liste;
    knoten* alt = nullptr;
    printedBy([&] {
        einfuegen(2, liste.l);
        // Two nodes holding 2 look the same by value, so the old one is remembered by its address.
        // In a list of one node the new 2 equals both the first and the last value, and the test
        // settles that the rule for the front wins.
        alt = liste.l->anfang;
        einfuegen(2, liste.l);
    });
    EXPECT_NE(liste.l->anfang, alt);
    EXPECT_EQ(liste.l->ende, alt);
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{2, 2}));
}

TEST(DoppelteListe, EqualToTheLastValueGoesBehind) {
    Liste liste;
    knoten* alt = nullptr;
    printedBy([&] {
        einfuegen(1, liste.l);
        einfuegen(3, liste.l);
        alt = liste.l->ende;
        einfuegen(3, liste.l);
    });
    // The list was 1, 3 before the second 3. The old node must stay directly behind 1, and ende
    // must have moved on to the new one.
    EXPECT_NE(liste.l->ende, alt);
    EXPECT_EQ(liste.l->anfang->nachfolger, alt);
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{1, 3, 3}));
}

// Fresh memory from the system is zeroed, memory handed out again after an earlier use is
// not: the anchor and the nodes must start without links in either.
TEST(DoppelteListe, StartsWithoutLinksInMemoryThatHeldOtherBytes) {
    // Declared before liste, so it is in place before createList asks for memory and is destroyed
    // after the list has been released.
    UsedMemory used;
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    // ASSERT and not EXPECT, here and below: a link left over from other bytes must end the test
    // before pruefeVerkettung follows it.
    ASSERT_EQ(liste.l->anfang, nullptr);
    ASSERT_EQ(liste.l->ende, nullptr);
    // Hides the function rein of the step tables; this one really inserts, and drops the printed
    // line.
    auto rein = [&](int wert) { printedBy([&] { einfuegen(wert, liste.l); }); };
    // The first node, one in front of it and one behind: each keeps a link from its start.
    rein(2);
    ASSERT_EQ(liste.l->anfang->vorgaenger, nullptr);
    ASSERT_EQ(liste.l->anfang->nachfolger, nullptr);
    rein(1);
    ASSERT_EQ(liste.l->anfang->vorgaenger, nullptr);
    rein(3);
    ASSERT_EQ(liste.l->ende->nachfolger, nullptr);
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{1, 2, 3}));
}

// ---- The explanations of --zeigen ---------------------------------------------------
//
// The test knows the values before each step and works out from them, by the rules of
// einfuegen and loeschen, what the explanation must say; then it checks that the links it
// speaks of are the links of the list.

std::string knotenName(int wert) {
    return "[" + std::to_string(wert) + "]";
}

// What einfuegen does with `wert` in a list that held `vorher`.
std::string erwartetEinfuegen(const Werte& vorher, int wert) {
    const std::string w = std::to_string(wert);
    if (vorher.empty()) {
        return "  die Liste war leer: " + w +
               " wird der einzige Knoten, liste[0]\n"
               "  anfang und ende zeigen auf den neuen Knoten, seine Links bleiben NULL\n";
    }
    // Must come before the test against the last value. For 2 put into a list holding just 2 both
    // conditions are true, and the new node belongs in front.
    if (wert <= vorher.front()) {
        const std::string n = knotenName(vorher.front());
        return "  " + w + " <= " + std::to_string(vorher.front()) +
               ", der bisher erste Wert: " + w + " kommt an den Anfang, liste[0]" +
               (wert == vorher.front() ? ", vor die alte " + w : "") +
               "\n  der neue Knoten zeigt vorwaerts auf " + n + ", " + n +
               " zurueck auf ihn, anfang auf ihn\n";
    }
    // The new place is the old length: 3 added to 1, 3 comes to liste[2], behind the old 3.
    if (wert >= vorher.back()) {
        const std::string v = knotenName(vorher.back());
        return "  " + w + " >= " + std::to_string(vorher.back()) +
               ", der bisher letzte Wert: " + w + " kommt ans Ende, liste[" +
               std::to_string(vorher.size()) + "]" +
               (wert == vorher.back() ? ", hinter die alte " + w : "") +
               "\n  der neue Knoten zeigt zurueck auf " + v + ", " + v +
               " vorwaerts auf ihn, ende auf ihn\n";
    }
    std::size_t p = 0;
    // Needs no test for the end. The value lies strictly between the first and the last here, so
    // the loop passes at least one element and stops at the last one at the latest. For 4 in 1, 3,
    // 5 it ends with p = 2, between [3] and [5].
    while (vorher[p] < wert) {
        p++;
    }
    const std::string v = knotenName(vorher[p - 1]);
    const std::string n = knotenName(vorher[p]);
    return "  der Weg ab anfang haelt bei " + n + ", dem ersten Wert >= " + w + ": " + w +
           " kommt davor, liste[" + std::to_string(p) + "]" +
           (wert == vorher[p] ? ", vor die alte " + w : "") +
           "\n  der neue Knoten zeigt zurueck auf " + v + " und vorwaerts auf " + n + ",\n  " + v +
           " zeigt vorwaerts und " + n + " zurueck auf ihn\n";
}

// What loeschen does with `wert` in a list that held `vorher`.
std::string erwartetLoeschen(const Werte& vorher, int wert) {
    const auto erster = std::find(vorher.begin(), vorher.end(), wert);
    // Asked before the search result is used, because an empty list also gives end() but has a
    // different text.
    if (vorher.empty()) {
        return "  anfang ist NULL: die Liste ist leer\n"
               "  es gibt nichts zu loeschen, kein Link aendert sich\n";
    }
    if (erster == vorher.end()) {
        return "  der Weg ab anfang findet keinen Knoten mit " + std::to_string(wert) +
               "\n  die Liste bleibt, wie sie war, kein Link aendert sich\n";
    }
    // Equal values stand side by side in ascending order, so the first place and the count
    // describe the whole run. Deleting 3 from 1, 3, 3, 5 gives p = 1 and k = 2: liste[1] to
    // liste[2], with vorher[0] and vorher[3] as the neighbours to be linked.
    const std::size_t p = static_cast<std::size_t>(erster - vorher.begin());
    const std::size_t k = static_cast<std::size_t>(std::count(vorher.begin(), vorher.end(), wert));
    std::string text = "  geloescht: liste[" + std::to_string(p) + "]";
    text += k == 1 ? ", der einzige Knoten mit " + std::to_string(wert) + "\n"
                   : " bis liste[" + std::to_string(p + k - 1) + "], die " + std::to_string(k) +
                         " Knoten mit " + std::to_string(wert) + ", die nebeneinander stehen\n";
    const bool davor = p > 0;
    const bool dahinter = p + k < vorher.size();
    if (!davor && !dahinter) {
        return text + "  anfang und ende sind jetzt NULL: die Liste ist leer\n";
    }
    if (!davor) {
        const std::string n = knotenName(vorher[p + k]);
        return text + "  anfang zeigt jetzt auf " + n + ", " + n + " zurueck auf NULL\n";
    }
    const std::string v = knotenName(vorher[p - 1]);
    if (!dahinter) {
        return text + "  ende zeigt jetzt auf " + v + ", " + v + " vorwaerts auf NULL\n";
    }
    const std::string n = knotenName(vorher[p + k]);
    return text + "  " + v + " zeigt jetzt vorwaerts auf " + n + ", " + n + " zurueck auf " + v +
           "\n";
}

// The insertions are all made first, then the deletions, on the same list.
struct Erklaerungsfolge {
    const char* name;
    Werte einfuegen;
    Werte loeschen;
};

void PrintTo(const Erklaerungsfolge& c, std::ostream* os) {
    *os << c.name;
}

class DoppelteListeErklaerung : public testing::TestWithParam<Erklaerungsfolge> {};

// Takes the values before each step from the list itself, lets the program change it, and compares
// both the explanation and the real links with what those values demand. The text alone would not
// be enough, as it could describe links that the list does not have.
TEST_P(DoppelteListeErklaerung, EachStepIsExplainedAsTheLinksNowAre) {
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    for (const int wert : GetParam().einfuegen) {
        SCOPED_TRACE("einfuegen " + std::to_string(wert));
        const Werte vorher = pruefeVerkettung(liste.l);
        std::vector<const knoten*> alt;
        for (const knoten* k = liste.l->anfang; k != nullptr; k = k->nachfolger) {
            alt.push_back(k);
        }
        printedBy([&] { einfuegen(wert, liste.l); });
        // The node that was not there before, found without the program's own help.
        const knoten* neu = nullptr;
        for (const knoten* k = liste.l->anfang; k != nullptr; k = k->nachfolger) {
            if (std::find(alt.begin(), alt.end(), k) == alt.end()) {
                neu = k;
            }
        }
        // The checks below read through neu, so the test cannot go on without it.
        ASSERT_NE(neu, nullptr);
        // When all present nodes are given as the earlier ones, none is left over and the answer
        // must be null.
        EXPECT_EQ(neuerKnoten(liste.l, knotenVon(liste.l)), nullptr);
        EXPECT_EQ(neuerKnoten(liste.l, alt), neu);
        EXPECT_EQ(einfuegenErklaerung(liste.l, neu), erwartetEinfuegen(vorher, wert));

        // The links it names: the new node's neighbours and their links back to it.
        const std::size_t p = static_cast<std::size_t>(
            std::lower_bound(vorher.begin(), vorher.end(), wert) - vorher.begin());
        // The test for an empty list comes first because front() needs an element. An empty list
        // counts as vorne, which also keeps back() in the next line from being called on it.
        const bool vorne = vorher.empty() || wert <= vorher.front();
        const bool hinten = !vorne && wert >= vorher.back();
        // lower_bound gives the place before an equal value, which is right in the middle but not
        // at the end. For 3 added to 1, 3 it gives 1, while the rule for the end gives 2.
        const std::size_t platz = vorne ? 0 : hinten ? vorher.size() : p;
        Werte danach = vorher;
        danach.insert(danach.begin() + static_cast<std::ptrdiff_t>(platz), wert);
        EXPECT_EQ(pruefeVerkettung(liste.l), danach);
        EXPECT_EQ(liste.l->anfang == neu, vorne);
        // The first node of an empty list is both ends at once, but hinten is false for it, so
        // that case is added here.
        EXPECT_EQ(liste.l->ende == neu, vorher.empty() || hinten);
        if (neu->vorgaenger != nullptr) {
            // The indices refer to the list before the insertion. For 3 put into 1, 5 platz is 1,
            // so the neighbours are vorher[0] = 1 and vorher[1] = 5.
            EXPECT_EQ(neu->vorgaenger->wert, vorher[platz - 1]);
            EXPECT_EQ(neu->vorgaenger->nachfolger, neu);
        }
        if (neu->nachfolger != nullptr) {
            EXPECT_EQ(neu->nachfolger->wert, vorher[platz]);
            EXPECT_EQ(neu->nachfolger->vorgaenger, neu);
        }
    }
    for (const int wert : GetParam().loeschen) {
        SCOPED_TRACE("loeschen " + std::to_string(wert));
        const Werte vorher = pruefeVerkettung(liste.l);
        printedBy([&] { loeschen(wert, liste.l); });
        Werte danach = vorher;
        // Removes each equal value, as loeschen must, and leaves the vector as it was when the
        // value is absent.
        danach.erase(std::remove(danach.begin(), danach.end(), wert), danach.end());
        EXPECT_EQ(pruefeVerkettung(liste.l), danach);
        // Counted from the expected values, because loeschen returns just 1 or 0 and not the
        // number of nodes.
        const int geloescht = static_cast<int>(vorher.size() - danach.size());
        EXPECT_EQ(loeschenErklaerung(liste.l, wert, geloescht), erwartetLoeschen(vorher, wert));
    }
}

// FrontMiddleAndEnd builds 1, 3, 3, 5, 7. Its deletions then take the run of 3s, look in vain for
// 4, take the first node, the last and the only one left, and end with 5 on the empty list, so
// each branch of erwartetLoeschen is reached.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoppelteListeErklaerung,
    testing::Values(Erklaerungsfolge{"Demo", {1, 2, 3}, {3}},
                    Erklaerungsfolge{"FrontMiddleAndEnd", {5, 1, 3, 3, 7}, {3, 4, 1, 7, 5, 5}},
                    Erklaerungsfolge{"EqualToTheFirstAndTheLast", {2, 2, 1, 4, 4}, {4, 2, 1}},
                    Erklaerungsfolge{"MiddleRunBetweenEqualValues", {1, 9, 5, 5, 5, 3}, {5, 9}},
                    Erklaerungsfolge{"Negatives", {-1, -5, 0, -3}, {-5, 0, -1, -3, -3}},
                    Erklaerungsfolge{"NothingToInsert", {}, {1}}),
    testing::PrintToStringParamName());

// The allocation tests need the wrapped malloc; a linker that did not wrap it skips them.
class DoppelteListeMemory : public AllocationFailureTest {};

TEST_F(DoppelteListeMemory, CreateListWithoutMemoryGivesZeroAndNull) {
    liste vorher{};
    liste* l = &vorher; // anything but null, to see it overwritten
    FailingAllocations failing(0, 1);
    EXPECT_EQ(createList(&l), 0);
    EXPECT_EQ(l, nullptr);
    // Shows that createList's own request was the one refused, so the null address is its answer
    // to missing memory.
    EXPECT_EQ(failing.refused(), 1);
}

TEST_F(DoppelteListeMemory, InsertWithoutMemoryReportsAndLeavesTheListUnchanged) {
    Liste liste;
    printedBy([&] {
        einfuegen(1, liste.l);
        einfuegen(3, liste.l);
    });

    // Starts with a text that differs from the expected empty one, so an output that was never
    // captured cannot pass for an empty output.
    std::string out = "not captured";
    const std::string err = errorsPrintedBy([&] {
        out = printedBy([&] {
            // Lives in the innermost braces, so allocation is back to normal as soon as the
            // insertion has been checked.
            FailingAllocations failing(0, 1);
            einfuegen(2, liste.l);
            EXPECT_EQ(failing.refused(), 1);
        });
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "Fehler beim Allozieren: knoten!\n");
    // 2 would have gone between 1 and 3, so both nodes beside the gap must still be linked to each
    // other.
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{1, 3}));
}

TEST_F(DoppelteListeMemory, InsertWithoutMemoryIntoAnEmptyList) {
    Liste liste;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations failing(0, 1);
                  einfuegen(7, liste.l);
              }),
              "Fehler beim Allozieren: knoten!\n");
    // Neither end of the anchor may have been touched: one set without the other would leave a
    // list that differs by direction.
    EXPECT_EQ(liste.l->anfang, nullptr);
    EXPECT_EQ(liste.l->ende, nullptr);
}

} // namespace
} // namespace listdemo
