#include "menge.h"

#include <iostream>
#include <limits>
#include <new>
#include <vector>

namespace setdemo {

namespace {

// What the last read took in, for zuletztGelesen.
std::optional<int> gelesen;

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
            ergebnis.resize(ergebnis.anzahl + vereinigungsWachstum);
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

} // namespace setdemo
