// Helpers shared by the set tests: building a set in a given order, reading its slots,
// and running the stream input on a prepared keyboard.
#pragma once

#include "menge.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace setdemo {

// 1, 2, ..., n.
inline std::vector<int> eins_bis(int n) {
    std::vector<int> werte;
    for (int i = 1; i <= n; i++) {
        werte.push_back(i);
    }
    return werte;
}

// A set holding the values in the given order, with room for exactly those values
// (at least one slot, as menge() has).
inline menge mengeAus(const std::vector<int>& werte) {
    menge m;
    for (int wert : werte) {
        m = m + wert;
    }
    return m;
}

// The same values, in a set with `kapazitaet` slots (at least as many as values).
inline menge mengeMitKapazitaet(const std::vector<int>& werte, int kapazitaet) {
    menge m(kapazitaet);
    m = mengeAus(werte);
    return m;
}

inline std::vector<int> elementeVon(const menge& m) {
    std::vector<int> werte;
    for (int i = 0; i < m.getAnzahl(); i++) {
        werte.push_back(m.getElement(i));
    }
    return werte;
}

inline std::string text(const menge& m) {
    std::ostringstream os;
    os << m;
    return os.str();
}

// Gives standard input the text and collects standard output while it lives.
class Tastatur {
  public:
    explicit Tastatur(const std::string& eingabe)
        : ein(eingabe), altesEin(std::cin.rdbuf(ein.rdbuf())),
          altesAus(std::cout.rdbuf(aus.rdbuf())) {
        std::cin.clear();
    }
    ~Tastatur() {
        std::cin.rdbuf(altesEin);
        std::cout.rdbuf(altesAus);
        std::cin.clear();
    }
    Tastatur(const Tastatur&) = delete;
    Tastatur& operator=(const Tastatur&) = delete;

    std::string ausgabe() const { return aus.str(); }
    std::string rest() {
        std::cin.clear();
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }

  private:
    std::istringstream ein;
    std::ostringstream aus;
    std::streambuf* altesEin;
    std::streambuf* altesAus;
};

} // namespace setdemo
