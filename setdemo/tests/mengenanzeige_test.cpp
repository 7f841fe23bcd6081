// What --zeigen and --schritt say of the sets: the inner state of a set, and the
// explanations of each read and of the result, against the sets the operations make.
#include "menge.h"
#include "menge_test_support.h"
#include "mengenanzeige.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace setdemo {
namespace {

using Werte = std::vector<int>;

struct InnenansichtFall {
    const char* name;
    // Makes the set inside the test, so a row can describe one that has been through operations as
    // well as a new one.
    std::function<menge()> erzeugen;
    // The complete expected line with its line end; the free slots are kapazitaet minus anzahl.
    const char* zeile;
};

void PrintTo(const InnenansichtFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeInnenansicht : public testing::TestWithParam<InnenansichtFall> {};

TEST_P(MengeInnenansicht, ShowsCountCapacitySlotsAndFreeSlots) {
    EXPECT_EQ(innenansicht("erste", GetParam().erzeugen()), GetParam().zeile);
}

// Elements stand before the bar in stored order, and with none the bar follows the bracket
// directly. Three values in 10 slots leave 7 free. Removing 5 from {5, 6, 7} moves 7 to the front
// and leaves one of the three slots free.
INSTANTIATE_TEST_SUITE_P(
    Sets, MengeInnenansicht,
    testing::Values(InnenansichtFall{"EmptyDefault", [] { return menge(); },
                                     "erste: anzahl 0, kapazitaet 1, elemente [| 1 frei]\n"},
                    InnenansichtFall{"EmptySized", [] { return menge(2); },
                                     "erste: anzahl 0, kapazitaet 2, elemente [| 2 frei]\n"},
                    InnenansichtFall{"Full",
                                     [] {
                                         return mengeAus({4, -2, 9});
                                     },
                                     "erste: anzahl 3, kapazitaet 3, elemente [4 -2 9 | 0 frei]\n"},
                    InnenansichtFall{"RoomToSpare",
                                     [] {
                                         return mengeMitKapazitaet({1, 2, 3}, 10);
                                     },
                                     "erste: anzahl 3, kapazitaet 10, elemente [1 2 3 | 7 frei]\n"},
                    InnenansichtFall{"OrderAfterRemoval",
                                     [] {
                                         return mengeAus({5, 6, 7}) - 5;
                                     },
                                     "erste: anzahl 2, kapazitaet 3, elemente [7 6 | 1 frei]\n"}),
    testing::PrintToStringParamName());

TEST(Menge, InnenansichtNamesTheSetItIsGiven) {
    EXPECT_EQ(innenansicht("zweite", menge(2)),
              "zweite: anzahl 0, kapazitaet 2, elemente [| 2 frei]\n");
}

// ---- The explanations of --zeigen ---------------------------------------------------

std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    // getline drops the line ends, and a final one yields no empty extra entry, so the size of the
    // result is the number of lines. An empty text gives no entries.
    for (std::string zeile; std::getline(ein, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

struct LeseFall {
    const char* name;
    int kapazitaet;      // of the set made with menge(int)
    // Must hold no value twice, since its size is taken as the number of elements in the set.
    Werte vorher;        // read into it first
    const char* eingabe; // then this
    // What the read should report: the number typed, also when the set already holds it, or
    // nullopt when no number could be read.
    std::optional<int> wert;
};

void PrintTo(const LeseFall& c, std::ostream* os) {
    *os << c.name;
}

class EinleseErklaerung : public testing::TestWithParam<LeseFall> {};

// The test knows the set before the read from how it was made: reads grow a full set by
// one slot, so it has the larger of its first capacity and its count.
TEST_P(EinleseErklaerung, SaysWhatTheReadDidAndWhyTheCapacityIsWhatItIs) {
    const auto& c = GetParam();
    menge m(c.kapazitaet);
    {
        // The earlier values go in through the stream as well, one per line, so that the set grows
        // by reads and not by the helpers, which would give other capacities.
        std::string werte;
        for (const int w : c.vorher) {
            werte += std::to_string(w) + "\n";
        }
        Tastatur tastatur(werte);
        for (std::size_t i = 0; i < c.vorher.size(); i++) {
            std::cin >> m;
        }
    }
    const int anzahl = static_cast<int>(c.vorher.size());
    // With one slot at first and {1, 2} read, the count 2 wins; with two slots and {3} read, the
    // first capacity 2 stays and one slot is free.
    const int kapazitaet = c.kapazitaet > anzahl ? c.kapazitaet : anzahl;
    // The expected texts below are built from this number, so there is no point in going on if it
    // is wrong.
    ASSERT_EQ(m.getKapazitaet(), kapazitaet);
    // Has to be taken before the read, which changes m in place. A copy keeps the capacity, so it
    // can stand for the earlier state.
    const menge vorher(m);
    {
        Tastatur tastatur(c.eingabe);
        std::cin >> m;
    }
    // Checked right after the read it belongs to, before another one can replace the value.
    ASSERT_EQ(zuletztGelesen(), c.wert);
    const std::string text = einleseErklaerung("erste", vorher, zuletztGelesen(), m);

    if (!c.wert) {
        // Without a number there is none to show, so the text has the bare >> and no value after
        // it.
        EXPECT_EQ(text, "  erste >>: keine Zahl gelesen, nichts aendert sich\n");
        EXPECT_EQ(elementeVon(m), c.vorher);
        EXPECT_EQ(m.getKapazitaet(), kapazitaet);
        return;
    }
    const std::string zahl = std::to_string(*c.wert);
    bool schonDa = false;
    for (const int w : c.vorher) {
        schonDa = schonDa || w == *c.wert;
    }
    // A full set does not grow for a value it already holds, so the text says nothing about the
    // capacity. A union behaves differently: there a full result grows before the membership test.
    if (schonDa) {
        EXPECT_EQ(text, "  erste >> " + zahl + ": " + zahl +
                            " ist schon enthalten, nichts aendert sich\n");
        EXPECT_EQ(elementeVon(m), c.vorher);
        EXPECT_EQ(m.getKapazitaet(), kapazitaet);
        return;
    }
    // Also true for a set without slots: 0 of 0 are taken, and the read grows it to 1.
    const bool voll = anzahl == kapazitaet;
    const std::string belegt =
        "(" + std::to_string(anzahl) + " von " + std::to_string(kapazitaet) + " belegt)";
    // For -7 read into {1, 2} with two slots this gives "voll (2 von 2 belegt), waechst um 1 auf
    // 3; -7 ist neu und kommt in Platz 2". Slots are counted from 0, so the new one has the old
    // count as its number.
    EXPECT_EQ(text,
              "  erste >> " + zahl + ": " +
                  (voll ? "voll " + belegt + ", waechst um 1 auf " + std::to_string(kapazitaet + 1)
                        : "Platz frei " + belegt) +
                  "; " + zahl + " ist neu und kommt in Platz " + std::to_string(anzahl) + "\n");
    // What it says is what the set now holds.
    ASSERT_EQ(m.getAnzahl(), anzahl + 1);
    EXPECT_EQ(m.getElement(anzahl), *c.wert);
    EXPECT_EQ(m.getKapazitaet(), voll ? kapazitaet + 1 : kapazitaet);
}

// The four rows with a new number cover a free first slot, a free later slot, a full set and no
// slots at all.
INSTANTIATE_TEST_SUITE_P(Reads, EinleseErklaerung,
                         testing::Values(LeseFall{"IntoAnEmptySet", 1, {}, "5\n", 5},
                                         LeseFall{"IntoAFreeSlot", 2, {3}, "4\n", 4},
                                         LeseFall{"IntoAFullSet", 1, {1, 2}, "-7\n", -7},
                                         LeseFall{"IntoASetWithoutSlots", 0, {}, "8\n", 8},
                                         LeseFall{"Duplicate", 1, {1, 2}, "1\n", 1},
                                         LeseFall{"Word", 1, {1}, "abc\n", std::nullopt},
                                         LeseFall{
                                             "BeyondInt", 1, {1}, "4294967296\n", std::nullopt},
                                         LeseFall{"EndOfInput", 1, {1}, "", std::nullopt}),
                         testing::PrintToStringParamName());

struct DemoFall {
    const char* name;
    // Five numbers: the first three are read into erste, the last two into zweite.
    const char* eingabe;
};

void PrintTo(const DemoFall& c, std::ostream* os) {
    *os << c.name;
}

class ErgebnisErklaerung : public testing::TestWithParam<DemoFall> {};

// The demo's own sets and operation; each line of the explanation is held against them.
TEST_P(ErgebnisErklaerung, AgreesWithTheSetsOfTheDemo) {
    // One slot for erste, two for zweite and one for dritte; the expected capacities depend on
    // these.
    menge a;
    menge b(2);
    menge c;
    {
        Tastatur tastatur(GetParam().eingabe);
        // Each read returns its stream, so the five form one chain. Repeated numbers are dropped:
        // "1 1 1 1 2" gives {1} and {1, 2}.
        std::cin >> a >> a >> a >> b >> b;
    }
    const bool verschieden = a != b;
    std::string text;
    if (verschieden) {
        c = a - b;
        // The names come in the order result, left, right. The final 1 matches the one slot c had
        // before the assignment above, which c itself can no longer show.
        text = differenzErklaerung({"dritte", "erste", "zweite"}, a, b, 1);
    } else {
        // For equal sets zweite is the left operand, so its order and capacity are the starting
        // point of the union.
        c = b + a;
        text = vereinigungErklaerung({"dritte", "zweite", "erste"}, b, a, 1);
    }
    const menge& links = verschieden ? a : b;
    const menge& rechts = verschieden ? b : a;
    const std::string rechnung = verschieden ? "erste - zweite" : "zweite + erste";
    const std::vector<std::string> zeilen = zeilenVon(text);
    // Guards the indexing below: a heading, the start and two closing lines are there even when
    // the right operand is empty.
    ASSERT_GE(zeilen.size(), 4u);
    for (const std::string& zeile : zeilen) {
        // rfind with position 0 tests whether the line starts with the two spaces.
        EXPECT_EQ(zeile.rfind("  ", 0), 0u) << zeile;
    }
    EXPECT_EQ(zeilen[0], verschieden ? "  dritte = erste - zweite, denn erste != zweite"
                                     : "  dritte = zweite + erste, denn zweite == erste");
    // The result begins with one slot, and the assignment of the left operand grows it if that
    // operand has more.
    const int start = links.getKapazitaet() > 1 ? links.getKapazitaet() : 1;
    EXPECT_EQ(zeilen[1], "  " + rechnung +
                             " beginnt als menge() mit Kapazitaet 1; die Zuweisung von " +
                             (verschieden ? "erste" : "zweite") + " (Kapazitaet " +
                             std::to_string(links.getKapazitaet()) + ") gibt ihm Kapazitaet " +
                             std::to_string(start));
    // The assignment gives dritte, which had one slot, the capacity it now has.
    const std::string k = std::to_string(c.getKapazitaet());
    // Second from the end, because the number of lines before it varies with the operation and the
    // operands.
    EXPECT_EQ(zeilen[zeilen.size() - 2], "  dritte (Kapazitaet 1) bekommt " + rechnung +
                                             " (Kapazitaet " + k + ") zugewiesen: Kapazitaet " + k);

    if (verschieden) {
        // Removed: what erste held and dritte does not; each of it is in zweite.
        Werte entfernt;
        // Walking erste gives the removed values in its original order. For "5 6 7 7 5" that is 5
        // and then 7, and dritte keeps 6.
        for (int i = 0; i < a.getAnzahl(); i++) {
            if (c.IsElem(a.getElement(i)) == 0) {
                entfernt.push_back(a.getElement(i));
                EXPECT_EQ(b.IsElem(a.getElement(i)), 1);
            }
        }
        ASSERT_EQ(zeilen.size(), 5u);
        EXPECT_EQ(c.getKapazitaet(), start) << "removing frees no slot";
        if (entfernt.empty()) {
            EXPECT_EQ(zeilen[2], "  kein Element von erste ist in zweite: nichts wird entfernt");
        } else {
            std::string liste;
            for (std::size_t i = 0; i < entfernt.size(); i++) {
                // Commas between the values and "und" before the last; a single value gets
                // neither.
                liste += (i == 0                     ? ""
                          : i + 1 == entfernt.size() ? " und "
                                                     : ", ") +
                         std::to_string(entfernt[i]);
            }
            // The slot freed stays in the array: the capacity the state shows stays.
            EXPECT_EQ(zeilen[2], "  " + liste +
                                     (entfernt.size() == 1 ? " ist in zweite und wird"
                                                           : " sind in zweite und werden") +
                                     " entfernt; die Kapazitaet bleibt " + k +
                                     ", denn Entfernen verkleinert das Feld nicht");
            // Each removal frees one slot. For "5 6 7 7 5" dritte has 3 slots and one element, so
            // 2 are free: 3 - 3 + 2.
            EXPECT_EQ(c.getKapazitaet() - c.getAnzahl(),
                      start - a.getAnzahl() + static_cast<int>(entfernt.size()));
        }
        return;
    }
    // One line for each element of erste, in its order; the growths lead up to dritte's
    // capacity, each from a full result by 10 slots.
    ASSERT_EQ(zeilen.size(), 4u + static_cast<std::size_t>(rechts.getAnzahl()));
    // Follows the capacity through the lines, starting from what the result has before the first
    // element is looked at.
    int kapazitaet = start;
    for (int i = 0; i < rechts.getAnzahl(); i++) {
        const std::string& zeile = zeilen[2 + static_cast<std::size_t>(i)];
        const std::string x = std::to_string(rechts.getElement(i));
        EXPECT_EQ(zeile.rfind("  + " + x + ": ", 0), 0u) << zeile;
        const std::size_t voll = zeile.find("voll (");
        if (voll != std::string::npos) {
            int belegt = 0;
            int von = 0;
            int auf = 0;
            // sscanf returns 3 only if the fixed words up to the third number match as well, so
            // this checks the wording along with the numbers.
            ASSERT_EQ(std::sscanf(zeile.c_str() + voll,
                                  "voll (%d von %d belegt), waechst um 10 auf %d", &belegt, &von,
                                  &auf),
                      3)
                << zeile;
            EXPECT_EQ(belegt, von);
            // The capacity named as full must be the one the previous growth led to, or start if
            // there was none.
            EXPECT_EQ(von, kapazitaet);
            EXPECT_EQ(auf, belegt + 10);
            kapazitaet = auf;
        }
        // This branch is reached for equal sets, so zweite holds each of these values and the
        // phrase is due on each line, also after a growth.
        EXPECT_EQ(zeile.find(x + " ist schon enthalten") != std::string::npos,
                  links.IsElem(rechts.getElement(i)) == 1)
            << zeile;
    }
    // If a growth were left out of the text or reported without happening, the followed capacity
    // would differ from the real one here.
    EXPECT_EQ(kapazitaet, c.getKapazitaet());
}

// "1 2 1 2 1" gives {1, 2} and {2, 1}: the union starts full with two slots and goes to 12 at the
// first element. "3 3 3 3 3" finds a free slot in zweite and stays at 2. With no input both sets
// are empty and therefore equal, so the union is taken with no element lines.
INSTANTIATE_TEST_SUITE_P(Inputs, ErgebnisErklaerung,
                         testing::Values(DemoFall{"DifferenceExample", "1 2 3 3 4"},
                                         DemoFall{"DifferenceEmpty", "1 1 1 1 2"},
                                         DemoFall{"DifferenceOfTwo", "5 6 7 7 5"},
                                         DemoFall{"Disjoint", "4 5 6 1 2"},
                                         DemoFall{"EqualSetsUnion", "1 2 1 2 1"},
                                         DemoFall{"EqualSingletons", "3 3 3 3 3"},
                                         DemoFall{"EndOfInput", ""}),
                         testing::PrintToStringParamName());

// A union that adds new elements and grows several times, as the class does it.
TEST(VereinigungErklaerung, FollowsEveryGrowthOfALargeUnion) {
    // Still has one slot, so 1 fits without growth and 2 is the first value to find the result
    // full.
    const menge leer = mengeAus({});
    const menge viele = mengeAus(eins_bis(25));
    const menge ergebnis = leer + viele;
    const std::vector<std::string> zeilen =
        zeilenVon(vereinigungErklaerung({"c", "a", "b"}, leer, viele, 1));
    // One line for each of the 25 values besides the two opening and two closing lines.
    ASSERT_EQ(zeilen.size(), 29u);
    // The sets differ here, and the reason given follows the sets, not the operation.
    EXPECT_EQ(zeilen[0], "  c = a + b, denn a != b");
    EXPECT_EQ(zeilen[2], "  + 1: 1 ist neu und kommt in Platz 0");
    EXPECT_EQ(zeilen[3], "  + 2: voll (1 von 1 belegt), waechst um 10 auf 11; 2 ist neu und kommt "
                         "in Platz 1");
    // Value v stands in line v + 1, after the two opening lines. The 11 slots are taken by 1 to
    // 11, so 12 causes the second growth.
    EXPECT_EQ(zeilen[13], "  + 12: voll (11 von 11 belegt), waechst um 10 auf 21; 12 ist neu und "
                          "kommt in Platz 11");
    for (int i = 0; i < 25; i++) {
        EXPECT_EQ(ergebnis.getElement(i), i + 1);
    }
    // The third growth comes at 22, from 21 to 31, which is the capacity to be named here.
    EXPECT_EQ(zeilen[27], "  c (Kapazitaet 1) bekommt a + b (Kapazitaet " +
                              std::to_string(ergebnis.getKapazitaet()) +
                              ") zugewiesen: Kapazitaet " +
                              std::to_string(ergebnis.getKapazitaet()));
}

// The demo's sets as main makes them: the first with menge(), the second with menge(2).
TEST(AnlageErklaerung, NamesTheConstructorAndTheCapacityItGives) {
    // The 0 selects the text for menge() without a number; it does not describe a set made with
    // menge(0), whose capacity would be 0.
    EXPECT_EQ(anlageErklaerung("erste", 0),
              "  erste wurde mit menge() angelegt: ohne Zahl legt der Konstruktor einen Platz "
              "an, Kapazitaet " +
                  std::to_string(menge().getKapazitaet()) + "\n");
    // The capacity is taken from a real set of this size, so the text is held against what the
    // constructor does.
    EXPECT_EQ(anlageErklaerung("zweite", 2),
              "  zweite wurde mit menge(2) angelegt, mit Kapazitaet " +
                  std::to_string(menge(2).getKapazitaet()) + "\n");
}

} // namespace
} // namespace setdemo
