#include "common/testing/failing_allocation.h"
#include "doppelteListe.h"
#include "used_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Through the list's own allocation, the one the tests make fail. Judged by the anchor it
// gave, not by its answer: a createList that answers wrongly must fail the tests, not skip them.
bool probeAllocation() {
    listdemo::liste* probe = nullptr;
    listdemo::createList(&probe);
    const bool refused = probe == nullptr;
    listdemo::listeFreigeben(probe);
    return refused;
}

namespace listdemo {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;
using Werte = std::vector<int>;

// Walks the list both ways, checks that the two directions agree node by node and that
// the anchor's ends are the ends of the chain, and gives the values from the front.
Werte pruefeVerkettung(const liste* l) {
    Werte vorwaerts;
    const knoten* vorher = nullptr;
    for (const knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        EXPECT_EQ(k->vorgaenger, vorher) << "at value " << k->wert;
        vorwaerts.push_back(k->wert);
        vorher = k;
        if (vorwaerts.size() > 1000) {
            ADD_FAILURE() << "the chain does not end";
            break;
        }
    }
    EXPECT_EQ(l->ende, vorher);

    Werte rueckwaerts;
    const knoten* nachher = nullptr;
    for (const knoten* k = l->ende; k != nullptr; k = k->vorgaenger) {
        EXPECT_EQ(k->nachfolger, nachher) << "at value " << k->wert;
        rueckwaerts.insert(rueckwaerts.begin(), k->wert);
        nachher = k;
        if (rueckwaerts.size() > 1000) {
            ADD_FAILURE() << "the chain does not end";
            break;
        }
    }
    EXPECT_EQ(l->anfang, nachher);
    EXPECT_EQ(vorwaerts, rueckwaerts);
    return vorwaerts;
}

class Liste {
  public:
    Liste() { EXPECT_EQ(createList(&l), 1); }
    ~Liste() { listeFreigeben(l); }
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    liste* l = nullptr;
};

enum class Aktion { einfuegen, loeschen, ausgeben };

struct Schritt {
    Aktion aktion;
    int wert;
    int ergebnis; // of loeschen
    std::string ausgabe;
    Werte danach;
};

Schritt rein(int wert, Werte danach) {
    return {Aktion::einfuegen, wert, 0, std::to_string(wert) + " einfuegen\n", danach};
}

Schritt raus(int wert, int anzahl, Werte danach) {
    return {Aktion::loeschen, wert, 1,
            "Erfolg! " + std::to_string(wert) + " wurde " + std::to_string(anzahl) +
                " mal geloescht!\n",
            danach};
}

Schritt nichtGefunden(int wert, Werte danach) {
    return {Aktion::loeschen, wert, 0, "Element nicht gefunden!\n", danach};
}

Schritt leer(int wert) {
    return {Aktion::loeschen, wert, 0, "Liste ist leer! Loeschen nicht moeglich!\n", {}};
}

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
        SCOPED_TRACE("step " + std::to_string(++nummer));
        CaptureStdout();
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
        EXPECT_EQ(GetCapturedStdout(), s.ausgabe);
        EXPECT_EQ(pruefeVerkettung(liste.l), s.danach);
    }
}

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
    CaptureStdout();
    einfuegen(1, liste.l);
    const std::string eins = kette(liste.l);
    einfuegen(2, liste.l);
    const std::string zwei = kette(liste.l);
    einfuegen(3, liste.l);
    const std::string drei = kette(liste.l);
    loeschen(3, liste.l);
    const std::string geloescht = kette(liste.l);
    loeschen(1, liste.l);
    loeschen(2, liste.l);
    GetCapturedStdout();
    EXPECT_EQ(eins, "NULL <- [1] -> NULL\nrueckwaerts: 1\n");
    EXPECT_EQ(zwei, "NULL <- [1] <-> [2] -> NULL\nrueckwaerts: 2 1\n");
    EXPECT_EQ(drei, "NULL <- [1] <-> [2] <-> [3] -> NULL\nrueckwaerts: 3 2 1\n");
    EXPECT_EQ(geloescht, "NULL <- [1] <-> [2] -> NULL\nrueckwaerts: 2 1\n");
    EXPECT_EQ(kette(liste.l), "NULL\n");
}

// A broken back link shows: the chain draws only the forward link there, and reading back
// from the end stops where the back links stop.
TEST(DoppelteListe, ChainDrawsOnlyTheLinksThatAreThere) {
    knoten drei{3, nullptr, nullptr};
    knoten zwei{2, nullptr, &drei};
    knoten eins{1, nullptr, &zwei};
    drei.vorgaenger = &zwei;
    liste l{&eins, &drei};
    EXPECT_EQ(kette(&l), "NULL <- [1] -> [2] <-> [3] -> NULL\nrueckwaerts: 3 2\n");
}

TEST(DoppelteListe, EqualToTheFirstValueGoesInFront) {
    Liste liste;
    CaptureStdout();
    einfuegen(2, liste.l);
    knoten* alt = liste.l->anfang;
    einfuegen(2, liste.l);
    GetCapturedStdout();
    EXPECT_NE(liste.l->anfang, alt);
    EXPECT_EQ(liste.l->ende, alt);
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{2, 2}));
}

TEST(DoppelteListe, EqualToTheLastValueGoesBehind) {
    Liste liste;
    CaptureStdout();
    einfuegen(1, liste.l);
    einfuegen(3, liste.l);
    knoten* alt = liste.l->ende;
    einfuegen(3, liste.l);
    GetCapturedStdout();
    EXPECT_NE(liste.l->ende, alt);
    EXPECT_EQ(liste.l->anfang->nachfolger, alt);
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{1, 3, 3}));
}

// Fresh memory from the system is zeroed, memory handed out again after an earlier use is
// not: the anchor and the nodes must start without links in either.
TEST(DoppelteListe, StartsWithoutLinksInMemoryThatHeldOtherBytes) {
    UsedMemory used;
    Liste liste;
    ASSERT_NE(liste.l, nullptr);
    ASSERT_EQ(liste.l->anfang, nullptr);
    ASSERT_EQ(liste.l->ende, nullptr);
    auto rein = [&](int wert) {
        CaptureStdout();
        einfuegen(wert, liste.l);
        GetCapturedStdout();
    };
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

// The allocation tests need the wrapped malloc; a linker that did not wrap it skips them.
class DoppelteListeMemory : public AllocationFailureTest {};

TEST_F(DoppelteListeMemory, CreateListWithoutMemoryGivesZeroAndNull) {
    liste vorher{};
    liste* l = &vorher; // anything but null, to see it overwritten
    FailingAllocations failing(0, 1);
    EXPECT_EQ(createList(&l), 0);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(failing.refused(), 1);
}

TEST_F(DoppelteListeMemory, InsertWithoutMemoryReportsAndLeavesTheListUnchanged) {
    Liste liste;
    CaptureStdout();
    einfuegen(1, liste.l);
    einfuegen(3, liste.l);
    GetCapturedStdout();

    CaptureStderr();
    CaptureStdout();
    FailingAllocations failing(0, 1);
    einfuegen(2, liste.l);
    EXPECT_EQ(failing.refused(), 1);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Allozieren: knoten!\n");
    EXPECT_EQ(pruefeVerkettung(liste.l), (Werte{1, 3}));
}

TEST_F(DoppelteListeMemory, InsertWithoutMemoryIntoAnEmptyList) {
    Liste liste;
    CaptureStderr();
    FailingAllocations failing(0, 1);
    einfuegen(7, liste.l);
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Allozieren: knoten!\n");
    EXPECT_EQ(liste.l->anfang, nullptr);
    EXPECT_EQ(liste.l->ende, nullptr);
}

} // namespace
} // namespace listdemo
