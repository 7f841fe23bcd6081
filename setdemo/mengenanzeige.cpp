/*
 * Turns a reported set state into the German lines shown to the user. mengenSchau::text() hands
 * out a mengenZeilen, whose text() puts the line from innenansicht before the explanation that
 * fits the kind of state. A read is explained by comparing the sets before and after it. A
 * difference or union is instead worked through again from its operands, using the growth rules of
 * menge's operators, so a change to those rules has to be repeated here. mengenUrteil builds its
 * reasons for a wrong answer from the same explanation functions.
 */
#include "mengenanzeige.h"

#include "common/console/screen.h"
#include "common/wrapped.h"

#include <vector>

namespace setdemo {

namespace {

// The slots taken and the slots there are: "(2 von 3 belegt)".
std::string belegung(int anzahl, int kapazitaet) {
    return "(" + std::to_string(anzahl) + " von " + std::to_string(kapazitaet) + " belegt)";
}

// "5", "5 und 7", "1, 5 und 7".
std::string aufzaehlung(const std::vector<int>& werte) {
    std::string text;
    for (std::size_t i = 0; i < werte.size(); i++) {
        // i == 0 is tested before the last position, so a single value gets no " und "; with three
        // values the separators are "", ", " and " und ".
        text += (i == 0 ? "" : i + 1 == werte.size() ? " und " : ", ") + std::to_string(werte[i]);
    }
    return text;
}

// The capacity that an assignment leaves its target: the source's when it is larger.
int nachZuweisung(int ziel, int quelle) {
    // Mirrors menge::operator=, which resizes only a target smaller than its source: 1 assigned
    // from 3 gives 3, while 13 assigned from 3 stays 13.
    return ziel < quelle ? quelle : ziel;
}

// "  dritte (Kapazitaet 1) bekommt erste - zweite (Kapazitaet 3) zugewiesen: Kapazitaet 3".
std::string zuweisung(const std::string& ziel, int vorher, const std::string& quelle,
                      int kapazitaet) {
    return "  " + ziel + " (Kapazitaet " + std::to_string(vorher) + ") bekommt " + quelle +
           " (Kapazitaet " + std::to_string(kapazitaet) + ") zugewiesen: Kapazitaet " +
           std::to_string(nachZuweisung(vorher, kapazitaet)) + "\n";
}

// The result of an operation starts as menge() and is assigned its left operand: "  erste -
// zweite beginnt als menge() mit Kapazitaet 1; die Zuweisung von erste (Kapazitaet 3) gibt
// ihm Kapazitaet 3".
std::string anfangDerRechnung(const std::string& rechnung, const std::string& links,
                              int linksKapazitaet) {
    // The 1, in the text and in the call, is the slot that menge() allocates; both set operators
    // start their result that way before assigning the left operand.
    return "  " + rechnung + " beginnt als menge() mit Kapazitaet 1; die Zuweisung von " + links +
           " (Kapazitaet " + std::to_string(linksKapazitaet) + ") gibt ihm Kapazitaet " +
           std::to_string(nachZuweisung(1, linksKapazitaet)) + "\n";
}

const char* const zuweisungsRegel =
    "  (eine Zuweisung gibt dem Ziel die Kapazitaet der Quelle, wenn die groesser ist)\n";

// "  dritte = erste - zweite, denn erste != zweite".
std::string auswahl(const namen& n, const char* operation, const menge& a, const menge& b) {
    // The sets are compared by content, so {1, 2} and {2, 1} give " == ". The operation is passed
    // in by the caller and not derived from this comparison.
    return "  " + n.ziel + " = " + n.links + operation + n.rechts + ", denn " + n.links +
           (a == b ? " == " : " != ") + n.rechts + "\n";
}

// The state's lines: the set, then what made it, broken at blanks to the window, the further
// lines of each indented under it.
class mengenZeilen : public watch::textView<mengenZustand> {
  public:
    std::string text(const mengenZustand& z) override {
        std::string erklaerung;
        switch (z.was) {
        case mengenZustand::art::gelesen:
            // 0 is a valid value here, standing for menge(), so the test is >= 0; -1 marks a read
            // that is not the set's first.
            erklaerung = (z.angelegt >= 0 ? anlageErklaerung(z.name, z.angelegt) : "") +
                         einleseErklaerung(z.name, *z.vorher, z.wert, *z.jetzt);
            break;
        case mengenZustand::art::differenz:
            erklaerung = differenzErklaerung(z.rechnung, *z.links, *z.rechts, z.kapazitaetVorher);
            break;
        case mengenZustand::art::vereinigung:
            erklaerung = vereinigungErklaerung(z.rechnung, *z.links, *z.rechts, z.kapazitaetVorher);
            break;
        }
        // The line break stays outside the wrapping: it ends the line still open on the screen
        // before the state's own lines begin.
        return (z.neueZeile ? "\n" : "") + wrappedLines(innenansicht(z.name, *z.jetzt) + erklaerung,
                                                        console::lineColumns(), {2});
    }
    std::vector<watch::question> askAbout(const mengenZustand& z, watch::learning) const override {
        return mengenFrage(z);
    }
    watch::verdict judge(const mengenZustand& z, const watch::question&,
                         const std::string& antwort) const override {
        // The question can be ignored because mengenFrage asks at most one per state, so the state
        // alone settles the right answer.
        return mengenUrteil(z, antwort);
    }
};

} // namespace

// The slot numbers are written out by hand: "zehn" has to follow vereinigungsWachstum, and the
// others the constructors and operator>>.
const char zustandsWorte[] =
    "was ihn machte: welcher Wert eingelesen wurde und in welchen Platz er\n"
    "kam, fuer das Ergebnis die Rechnung und was sie entfernte oder\n"
    "anhaengte; und warum die Kapazitaet so ist: menge() legt einen Platz an\n"
    "(erste und das Ergebnis), menge(2) zwei (zweite); Einlesen in eine volle\n"
    "Menge legt einen Platz dazu, eine volle Vereinigung zehn; Entfernen\n"
    "verkleinert das Feld nicht, und eine Zuweisung gibt dem Ziel die\n"
    "Kapazitaet der Quelle, wenn die groesser ist.";

std::string innenansicht(const std::string& name, const menge& m) {
    std::string line = name + ": anzahl " + std::to_string(m.getAnzahl()) + ", kapazitaet " +
                       std::to_string(m.getKapazitaet()) + ", elemente [";
    // Each element brings its own trailing blank, so an empty set runs straight into the bar. A
    // set left without an array has anzahl 0, and the loop then never reads a slot.
    for (int i = 0; i < m.getAnzahl(); i++) {
        line += std::to_string(m.getElement(i)) + " ";
    }
    return line + "| " + std::to_string(m.getKapazitaet() - m.getAnzahl()) + " frei]\n";
}

std::string anlageErklaerung(const std::string& name, int n) {
    if (n == 0) {
        return "  " + name + " wurde mit menge() angelegt: ohne Zahl legt der Konstruktor " +
               "einen Platz an, Kapazitaet 1\n";
    }
    return "  " + name + " wurde mit menge(" + std::to_string(n) + ") angelegt, mit Kapazitaet " +
           std::to_string(n) + "\n";
}

std::string einleseErklaerung(const std::string& name, const menge& vorher, std::optional<int> wert,
                              const menge& nachher) {
    const std::string anfang = "  " + name + " >> ";
    if (!wert) {
        return "  " + name + " >>: keine Zahl gelesen, nichts aendert sich\n";
    }
    const std::string zahl = std::to_string(*wert);
    // An equal count is enough to recognise a duplicate: operator>> adds at most one element, and
    // for a value already held it returns before any growth.
    if (nachher.getAnzahl() == vorher.getAnzahl()) {
        return anfang + zahl + ": " + zahl + " ist schon enthalten, nichts aendert sich\n";
    }
    std::string platz;
    // Fullness is judged on the set before the read, as operator>> does. The growth is the
    // difference of the two capacities: 1 before and 2 after gives "waechst um 1 auf 2".
    if (vorher.getAnzahl() == vorher.getKapazitaet()) {
        platz = "voll " + belegung(vorher.getAnzahl(), vorher.getKapazitaet()) + ", waechst um " +
                std::to_string(nachher.getKapazitaet() - vorher.getKapazitaet()) + " auf " +
                std::to_string(nachher.getKapazitaet());
    } else {
        platz = "Platz frei " + belegung(vorher.getAnzahl(), vorher.getKapazitaet());
    }
    // Slots count from 0 and a new value goes behind the last one, so with 2 elements afterwards
    // it sits in slot 1.
    return anfang + zahl + ": " + platz + "; " + zahl + " ist neu und kommt in Platz " +
           std::to_string(nachher.getAnzahl() - 1) + "\n";
}

// Both operands must still hold the values they had in the computation, since the removed elements
// are worked out from them again.
std::string differenzErklaerung(const namen& n, const menge& a, const menge& b,
                                int kapazitaetVorher) {
    const std::string rechnung = n.links + " - " + n.rechts;
    // The result starts as menge(), one slot, and is assigned a; removing frees no slot.
    const int kapazitaet = nachZuweisung(1, a.getKapazitaet());
    std::string text = auswahl(n, " - ", a, b);
    text += anfangDerRechnung(rechnung, n.links, a.getKapazitaet());
    std::vector<int> entfernt;
    // Lists the removed values in a's order. The operator itself may meet them in another order,
    // because it moves the last element into each freed slot: for {1, 2, 3, 4} - {1, 2, 4} it
    // removes 1, 4, 2, while the text says "1, 2 und 4".
    for (int i = 0; i < a.getAnzahl(); i++) {
        if (b.IsElem(a.getElement(i)) == 1) {
            entfernt.push_back(a.getElement(i));
        }
    }
    if (entfernt.empty()) {
        text +=
            "  kein Element von " + n.links + " ist in " + n.rechts + ": nichts wird entfernt\n";
    } else {
        const bool eines = entfernt.size() == 1;
        // The slot of a removed element stays in the array, free: the capacity stays.
        text += "  " + aufzaehlung(entfernt) + (eines ? " ist" : " sind") + " in " + n.rechts +
                (eines ? " und wird" : " und werden") + " entfernt; die Kapazitaet bleibt " +
                std::to_string(kapazitaet) + ", denn Entfernen verkleinert das Feld nicht\n";
    }
    return text + zuweisung(n.ziel, kapazitaetVorher, rechnung, kapazitaet) + zuweisungsRegel;
}

std::string vereinigungErklaerung(const namen& n, const menge& a, const menge& b,
                                  int kapazitaetVorher) {
    const std::string rechnung = n.links + " + " + n.rechts;
    // The result as the union builds it: a's elements, then those of b it lacks.
    int anzahl = a.getAnzahl();
    // From here on anzahl and kapazitaet track the result's count and slots through the loop,
    // without building the set.
    int kapazitaet = nachZuweisung(1, a.getKapazitaet());
    std::string text = auswahl(n, " + ", a, b);
    text += anfangDerRechnung(rechnung, n.links, a.getKapazitaet());
    for (int i = 0; i < b.getAnzahl(); i++) {
        const int x = b.getElement(i);
        const std::string zahl = std::to_string(x);
        text += "  + " + zahl + ": ";
        // As in operator+, fullness comes before the membership test, so even a duplicate can
        // cause growth. With a = {1, 2, 3} in 3 slots and b = {3, 4}, the 3 raises the capacity to
        // 13 and is then found present; the 4 goes into slot 3.
        if (anzahl == kapazitaet) {
            text += "voll " + belegung(anzahl, kapazitaet) + ", waechst um " +
                    std::to_string(vereinigungsWachstum) + " auf " +
                    std::to_string(anzahl + vereinigungsWachstum) + "; ";
            kapazitaet = anzahl + vereinigungsWachstum;
        }
        bool enthalten = false;
        // Searching a alone suffices, although the operator searches the growing result: b's
        // values are distinct, so none can equal one appended earlier from b.
        for (int k = 0; k < a.getAnzahl(); k++) {
            enthalten = enthalten || a.getElement(k) == x;
        }
        if (enthalten) {
            text += zahl + " ist schon enthalten\n";
        } else {
            // anzahl is still the count before the addition, which is the index of the slot being
            // filled; it must be written out before the increment.
            text += zahl + " ist neu und kommt in Platz " + std::to_string(anzahl) + "\n";
            anzahl++;
        }
    }
    return text + zuweisung(n.ziel, kapazitaetVorher, rechnung, kapazitaet) + zuweisungsRegel;
}

std::unique_ptr<watch::textView<mengenZustand>> mengenSchau::text() const {
    // Each call makes a new view that the caller owns; mengenZeilen is local to this source, so it
    // is used through its base type.
    return std::make_unique<mengenZeilen>();
}

} // namespace setdemo
