#include "menge.h"

#include <iostream>
#include <limits>
#include <new>
#include <vector>

namespace setdemo {

namespace {

// The slots a union adds when its result is full.
constexpr int wachstum = 10;

// What the last read took in, for zuletztGelesen.
std::optional<int> gelesen;

// The slots taken and the slots there are: "(2 von 3 belegt)".
std::string belegung(int anzahl, int kapazitaet) {
    return "(" + std::to_string(anzahl) + " von " + std::to_string(kapazitaet) + " belegt)";
}

// "5", "5 und 7", "1, 5 und 7".
std::string aufzaehlung(const std::vector<int>& werte) {
    std::string text;
    for (std::size_t i = 0; i < werte.size(); i++) {
        text += (i == 0 ? "" : i + 1 == werte.size() ? " und " : ", ") + std::to_string(werte[i]);
    }
    return text;
}

// The capacity that an assignment leaves its target: the source's when it is larger.
int nachZuweisung(int ziel, int quelle) {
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
    return "  " + rechnung + " beginnt als menge() mit Kapazitaet 1; die Zuweisung von " + links +
           " (Kapazitaet " + std::to_string(linksKapazitaet) + ") gibt ihm Kapazitaet " +
           std::to_string(nachZuweisung(1, linksKapazitaet)) + "\n";
}

const char* const zuweisungsRegel =
    "  (eine Zuweisung gibt dem Ziel die Kapazitaet der Quelle, wenn die groesser ist)\n";

// "  dritte = erste - zweite, denn erste != zweite".
std::string auswahl(const namen& n, const char* operation, const menge& a, const menge& b) {
    return "  " + n.ziel + " = " + n.links + operation + n.rechts + ", denn " + n.links +
           (a == b ? " == " : " != ") + n.rechts + "\n";
}

} // namespace

menge::menge() : anzahl(0), kapazitaet(1), elemente(nullptr) {
    try {
        elemente = new int[kapazitaet];
    } catch (const std::bad_alloc&) {
        std::cerr << "Fehler beim Erzeugen!\n";
        ohneSpeicher();
    }
}

menge::menge(int n) : anzahl(0), kapazitaet(n), elemente(nullptr) {
    try {
        // A negative n cannot be allocated either: new reports it as bad_array_new_length.
        elemente = new int[n];
    } catch (const std::bad_alloc&) {
        std::cerr << "Fehler beim Erzeugen!\n";
        ohneSpeicher();
    }
}

menge::menge(const menge& other)
    : anzahl(other.anzahl), kapazitaet(other.kapazitaet), elemente(nullptr) {
    try {
        elemente = new int[kapazitaet];
    } catch (const std::bad_alloc&) {
        std::cerr << "Fehler im Copy-Konstruktor\n";
        ohneSpeicher();
        return;
    }
    for (int i = 0; i < anzahl; i++) {
        elemente[i] = other.elemente[i];
    }
}

menge::~menge() {
    delete[] elemente;
}

// Capacity 0 makes the next addition grow the set, so no one touches the missing array.
void menge::ohneSpeicher() {
    anzahl = 0;
    kapazitaet = 0;
    elemente = nullptr;
}

menge& menge::operator=(const menge& other) {
    if (this == &other) {
        return *this;
    }
    if (kapazitaet < other.kapazitaet) {
        resize(other.kapazitaet);
    }
    anzahl = other.anzahl;
    for (int i = 0; i < anzahl; i++) {
        elemente[i] = other.elemente[i];
    }
    return *this;
}

void menge::resize(int n) {
    if (kapazitaet >= n) {
        return;
    }
    // Allocate first: if that throws, the set keeps its old array.
    int* neu = new int[n];
    for (int i = 0; i < anzahl; i++) {
        neu[i] = elemente[i];
    }
    delete[] elemente;
    elemente = neu;
    kapazitaet = n;
}

int menge::IsElem(int x) const {
    for (int i = 0; i < anzahl; i++) {
        if (elemente[i] == x) {
            return 1;
        }
    }
    return 0;
}

int menge::IsPart(const menge& other) const {
    int fehlend = 0;
    for (int i = 0; i < other.anzahl; i++) {
        if (IsElem(other.elemente[i]) == 0) {
            fehlend++;
        }
    }
    return fehlend == 0 ? 1 : 0;
}

int menge::operator==(menge other) const {
    if (IsPart(other) == 1 && other.IsPart(*this) == 1) {
        return 1;
    }
    return 0;
}

int menge::operator!=(menge other) const {
    if (IsPart(other) == 1 && other.IsPart(*this) == 1) {
        return 0;
    }
    return 1;
}

menge menge::operator+(const menge& b) const {
    menge ergebnis;
    ergebnis = *this;
    for (int i = 0; i < b.anzahl; i++) {
        // Grows when full even if the element turns out to be there already.
        if (ergebnis.anzahl == ergebnis.kapazitaet) {
            ergebnis.resize(ergebnis.anzahl + wachstum);
        }
        if (ergebnis.IsElem(b.elemente[i]) == 0) {
            ergebnis.elemente[ergebnis.anzahl++] = b.elemente[i];
        }
    }
    return ergebnis;
}

menge menge::operator-(const menge& b) const {
    menge ergebnis;
    ergebnis = *this;
    for (int i = 0; i < ergebnis.anzahl; i++) {
        // The last element moves into the freed slot and must be tested in its turn.
        while (i < ergebnis.anzahl && b.IsElem(ergebnis.elemente[i]) == 1) {
            ergebnis.elemente[i] = ergebnis.elemente[ergebnis.anzahl - 1];
            ergebnis.anzahl--;
        }
    }
    return ergebnis;
}

menge menge::operator/(const menge& b) const {
    menge ergebnis;
    ergebnis.resize(anzahl > b.anzahl ? anzahl : b.anzahl);
    for (int i = 0; i < b.anzahl; i++) {
        if (IsElem(b.elemente[i]) == 1) {
            ergebnis.elemente[ergebnis.anzahl++] = b.elemente[i];
        }
    }
    return ergebnis;
}

menge operator+(const menge& m, int x) {
    for (int i = 0; i < m.anzahl; i++) {
        if (m.elemente[i] == x) {
            return menge(m);
        }
    }
    menge neu(m.anzahl + 1);
    // Does nothing unless the constructor could not get its array; then it tries again.
    neu.resize(m.anzahl + 1);
    for (int i = 0; i < m.anzahl; i++) {
        neu.elemente[i] = m.elemente[i];
    }
    neu.elemente[m.anzahl] = x;
    neu.anzahl = m.anzahl + 1;
    return menge(neu);
}

menge operator+(int x, const menge& m) {
    return m + x;
}

menge operator-(const menge& m, int x) {
    menge ergebnis(m);
    for (int i = 0; i < ergebnis.anzahl; i++) {
        if (ergebnis.elemente[i] == x) {
            ergebnis.anzahl--;
            ergebnis.elemente[i] = ergebnis.elemente[ergebnis.anzahl];
        }
    }
    return ergebnis;
}

std::ostream& operator<<(std::ostream& os, const menge& m) {
    os << "M = { ";
    if (m.anzahl > 0) {
        os << m.elemente[0];
        for (int i = 1; i < m.anzahl; i++) {
            os << ", " << m.elemente[i];
        }
    }
    os << " }\n";
    return os;
}

std::string innenansicht(const std::string& name, const menge& m) {
    std::string line = name + ": anzahl " + std::to_string(m.getAnzahl()) + ", kapazitaet " +
                       std::to_string(m.getKapazitaet()) + ", elemente [";
    for (int i = 0; i < m.getAnzahl(); i++) {
        line += std::to_string(m.getElement(i)) + " ";
    }
    return line + "| " + std::to_string(m.getKapazitaet() - m.getAnzahl()) + " frei]\n";
}

std::istream& operator>>(std::istream& is, menge& m) {
    std::cout << "Element eingeben: " << std::flush;
    int wert = 0;
    gelesen.reset();
    if (!(std::cin >> wert)) {
        // Nothing was typed that could be added. After a word or an out-of-range number the
        // rest of the line goes, so the next prompt reads afresh; at the end of input the
        // stream stays at its end and the remaining prompts read nothing.
        if (!std::cin.eof()) {
            std::cin.clear();
            std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return is;
    }
    gelesen = wert;
    if (m.IsElem(wert) == 1) {
        return is;
    }
    if (m.anzahl == m.kapazitaet) {
        m.resize(m.anzahl + 1);
    }
    m.elemente[m.anzahl++] = wert;
    return is;
}

std::optional<int> zuletztGelesen() {
    return gelesen;
}

bool mehrAufDerZeile() {
    while (std::cin.peek() == ' ' || std::cin.peek() == '\t') {
        std::cin.get();
    }
    const int naechstes = std::cin.peek();
    return naechstes != '\n' && naechstes != std::char_traits<char>::eof();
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
    if (nachher.getAnzahl() == vorher.getAnzahl()) {
        return anfang + zahl + ": " + zahl + " ist schon enthalten, nichts aendert sich\n";
    }
    std::string platz;
    if (vorher.getAnzahl() == vorher.getKapazitaet()) {
        platz = "voll " + belegung(vorher.getAnzahl(), vorher.getKapazitaet()) + ", waechst um " +
                std::to_string(nachher.getKapazitaet() - vorher.getKapazitaet()) + " auf " +
                std::to_string(nachher.getKapazitaet());
    } else {
        platz = "Platz frei " + belegung(vorher.getAnzahl(), vorher.getKapazitaet());
    }
    return anfang + zahl + ": " + platz + "; " + zahl + " ist neu und kommt in Platz " +
           std::to_string(nachher.getAnzahl() - 1) + "\n";
}

std::string differenzErklaerung(const namen& n, const menge& a, const menge& b,
                                int kapazitaetVorher) {
    const std::string rechnung = n.links + " - " + n.rechts;
    // The result starts as menge(), one slot, and is assigned a; removing frees no slot.
    const int kapazitaet = nachZuweisung(1, a.getKapazitaet());
    std::string text = auswahl(n, " - ", a, b);
    text += anfangDerRechnung(rechnung, n.links, a.getKapazitaet());
    std::vector<int> entfernt;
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
    int kapazitaet = nachZuweisung(1, a.getKapazitaet());
    std::string text = auswahl(n, " + ", a, b);
    text += anfangDerRechnung(rechnung, n.links, a.getKapazitaet());
    for (int i = 0; i < b.getAnzahl(); i++) {
        const int x = b.getElement(i);
        const std::string zahl = std::to_string(x);
        text += "  + " + zahl + ": ";
        if (anzahl == kapazitaet) {
            text += "voll " + belegung(anzahl, kapazitaet) + ", waechst um " +
                    std::to_string(wachstum) + " auf " + std::to_string(anzahl + wachstum) + "; ";
            kapazitaet = anzahl + wachstum;
        }
        bool enthalten = false;
        for (int k = 0; k < a.getAnzahl(); k++) {
            enthalten = enthalten || a.getElement(k) == x;
        }
        if (enthalten) {
            text += zahl + " ist schon enthalten\n";
        } else {
            text += zahl + " ist neu und kommt in Platz " + std::to_string(anzahl) + "\n";
            anzahl++;
        }
    }
    return text + zuweisung(n.ziel, kapazitaetVorher, rechnung, kapazitaet) + zuweisungsRegel;
}

} // namespace setdemo
