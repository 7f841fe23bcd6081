// Reads two small sets and prints their difference, or their union when they are equal.
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/watch/options.h"
#include "common/watch/player.h"
#include "common/watch/step_pause.h"
#include "menge.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "setdemo",
        "Liest zwei kleine Mengen ganzer Zahlen von der Tastatur, drei Zahlen fuer die\n"
        "erste und zwei fuer die zweite, und zeigt ihre Differenz, oder ihre\n"
        "Vereinigung, wenn sie gleich sind.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::textTexts{"nach jedem Einlesen Anzahl, Kapazitaet und Feld der Menge zeigen",
                         "wie --zeigen, mit einem Tastendruck nach jedem Zustand"});
    optionen.section("Unter jedem Zustand mit --zeigen",
                     "was ihn machte: welcher Wert eingelesen wurde und in welchen Platz er\n"
                     "kam, fuer das Ergebnis die Rechnung und was sie entfernte oder\n"
                     "anhaengte; und warum die Kapazitaet so ist: menge() legt einen Platz an\n"
                     "(erste und das Ergebnis), menge(2) zwei (zweite); Einlesen in eine volle\n"
                     "Menge legt einen Platz dazu, eine volle Vereinigung zehn; Entfernen\n"
                     "verkleinert das Feld nicht, und eine Zuweisung gibt dem Ziel die\n"
                     "Kapazitaet der Quelle, wenn die groesser ist.");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const bool zeigen = zuschauen.shown();
    const bool terminal = onTerminal();
    bool warten = zuschauen.startPaused && terminal;

    // After a read the line ends by the echo of Enter only where someone typed the number
    // after its prompt, on the terminal that shows the output; elsewhere (a pipe, a number
    // taken from a line typed before the prompt) the state begins a line of its own.
    const auto zustand = [&](const char* name, const setdemo::menge& m, bool neueZeile,
                             const std::string& erklaerung) {
        if (!zeigen) {
            return;
        }
        if (neueZeile) {
            std::cout << '\n';
        }
        // Broken at blanks to the window, the further lines of each indented under it.
        std::cout << watch::wrappedLines(setdemo::innenansicht(name, m) + erklaerung,
                                         watch::lineColumns(), 2)
                  << std::flush;
        if (warten) {
            warten = watch::stepPause();
        }
    };
    // The line of the last number read holds more numbers: the next read takes one at once.
    bool nochAufDerZeile = false;
    // One read into m, shown with what it did; the first with how m was made (`angelegt`).
    const auto einlesen = [&](const char* name, setdemo::menge& m, const std::string& angelegt) {
        if (!zeigen) {
            std::cin >> m;
            return;
        }
        const setdemo::menge vorher(m);
        const bool ohneEcho = !terminal || nochAufDerZeile || lineTypedAhead();
        std::cin >> m;
        // After a number read from the terminal its whole line is in the buffer, so looking
        // at the rest of it waits for nothing.
        nochAufDerZeile = terminal && setdemo::zuletztGelesen() && setdemo::mehrAufDerZeile();
        zustand(name, m, ohneEcho,
                angelegt + setdemo::einleseErklaerung(name, vorher, setdemo::zuletztGelesen(), m));
    };

    setdemo::menge a;
    setdemo::menge b(2);
    setdemo::menge c;

    einlesen("erste", a, setdemo::anlageErklaerung("erste", 0));
    einlesen("erste", a, "");
    einlesen("erste", a, "");
    einlesen("zweite", b, setdemo::anlageErklaerung("zweite", 2));
    einlesen("zweite", b, "");

    const int kapazitaetVorher = c.getKapazitaet();
    std::string erklaerung;
    if (a != b) {
        c = a - b;
        if (zeigen) {
            erklaerung =
                setdemo::differenzErklaerung({"dritte", "erste", "zweite"}, a, b, kapazitaetVorher);
        }
    } else {
        c = b + a;
        if (zeigen) {
            erklaerung = setdemo::vereinigungErklaerung({"dritte", "zweite", "erste"}, b, a,
                                                        kapazitaetVorher);
        }
    }
    zustand("dritte", c, false, erklaerung);
    std::cout << c;

    pauseForKey();
    return 0;
}
