// Reads two small sets and prints their difference, or their union when they are equal.
#include "menge.h"
#include "mengenanzeige.h"

#include "common/console/console.h"
#include "common/options.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <iostream>

using namespace setdemo;

namespace {

// With questions their answers are lines of the input too: the end of a line that held only
// the number read is taken with it, so that the next answer is the next line. Numbers typed
// ahead on one line stay for the reads after it.
bool zeilenAntworten = false;

void zeilenendeNehmen() {
    while (std::cin.peek() == ' ' || std::cin.peek() == '\t' || std::cin.peek() == '\r') {
        std::cin.get();
    }
    if (std::cin.peek() == '\n') {
        std::cin.get();
    }
}

// One number read into m, which the observer sees before and after.
template <class Beobachter>
void einlesen(const char* name, menge& m, Beobachter& beobachter) {
    beobachter.vorEinlesen(m);
    std::cin >> m;
    if (zeilenAntworten && zuletztGelesen()) {
        zeilenendeNehmen();
    }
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
    watch::learner lernen;
    watch::declare<mengenSchau>(optionen, zuschauen, lernen, mengenFragen);
    optionen.section("Unter jedem Zustand mit --zeigen", zustandsWorte);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    // A task has no input of its own: the numbers are typed as always.
    watch::lesson lektion("setdemo", mengenFragen);
    if (const auto ende = lektion.read(lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();
    zeilenAntworten = fragen.mode != watch::learning::watching;

    menge a;
    menge b(2);
    menge c;
    watch::run<mengenSchau> schau(watch::planFor(zuschauen, false, fragen), mengenSchau{});
    schau([&](auto& beobachter) { mengenDemo(a, b, c, beobachter); });
    std::cout << c;

    console::pauseForKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return schau.resultsFailed() ? 1 : 0;
}
