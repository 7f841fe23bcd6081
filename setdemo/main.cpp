// Reads two small sets and prints their difference, or their union when they are equal.
#include "menge.h"
#include "mengenanzeige.h"

#include "common/console/console.h"
#include "common/options.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <iostream>

using namespace setdemo;

namespace {

// One number read into m, which the observer sees before and after.
template <class Beobachter>
void einlesen(const char* name, menge& m, Beobachter& beobachter) {
    beobachter.vorEinlesen(m);
    std::cin >> m;
    beobachter.eingelesen(name, m);
}

// The demo as it always ran: three numbers into the first set, two into the second, then
// their difference into the third, or their union where the two are equal.
template <class Beobachter>
void mengenDemo(menge& a, menge& b, menge& c, Beobachter& beobachter) {
    beobachter.angelegt("erste", 0);
    for (int i = 0; i < 3; ++i) {
        einlesen("erste", a, beobachter);
    }
    beobachter.angelegt("zweite", 2);
    for (int i = 0; i < 2; ++i) {
        einlesen("zweite", b, beobachter);
    }
    const int kapazitaetVorher = c.getKapazitaet();
    if (a != b) {
        c = a - b;
        beobachter.differenz({"dritte", "erste", "zweite"}, a, b, c, kapazitaetVorher);
    } else {
        c = b + a;
        beobachter.vereinigung({"dritte", "zweite", "erste"}, b, a, c, kapazitaetVorher);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "setdemo",
        "Liest zwei kleine Mengen ganzer Zahlen von der Tastatur, drei Zahlen fuer die\n"
        "erste und zwei fuer die zweite, und zeigt ihre Differenz, oder ihre\n"
        "Vereinigung, wenn sie gleich sind.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::declare<mengenSchau>(optionen, zuschauen);
    optionen.section("Unter jedem Zustand mit --zeigen", zustandsWorte);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }

    menge a;
    menge b(2);
    menge c;
    watch::run<mengenSchau> schau(watch::planFor(zuschauen), mengenSchau{});
    schau([&](auto& beobachter) { mengenDemo(a, b, c, beobachter); });
    std::cout << c;

    console::pauseForKey();
    return 0;
}
