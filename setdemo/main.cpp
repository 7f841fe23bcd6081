// Reads two small sets and prints their difference, or their union when they are equal.
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/step_pause.h"
#include "menge.h"

#include <iostream>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "setdemo",
        "Liest zwei kleine Mengen ganzer Zahlen von der Tastatur, drei Zahlen fuer die erste\n"
        "und zwei fuer die zweite, und zeigt ihre Differenz, oder ihre Vereinigung, wenn sie\n"
        "gleich sind.",
        "Liest und schreibt keine Dateien."};
    bool zeigen = false;
    bool schritt = false;
    optionen.flag("zeigen", "nach jedem Einlesen Anzahl, Kapazitaet und Feld der Menge zeigen",
                  zeigen);
    optionen.flag("schritt", "wie --zeigen, mit einem Tastendruck nach jedem Zustand", schritt);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    zeigen = zeigen || schritt;
    const bool terminal = onTerminal();
    bool warten = schritt && terminal;

    // After a read the line ends by the echo of Enter only where someone typed on the
    // terminal that shows the output; elsewhere the state begins a line of its own.
    const auto zustand = [&](const char* name, const setdemo::menge& m, bool nachEingabe) {
        if (!zeigen) {
            return;
        }
        if (nachEingabe && !terminal) {
            std::cout << '\n';
        }
        std::cout << setdemo::innenansicht(name, m) << std::flush;
        if (warten) {
            warten = stepPause();
        }
    };

    setdemo::menge a;
    setdemo::menge b(2);
    setdemo::menge c;

    std::cin >> a;
    zustand("erste", a, true);
    std::cin >> a;
    zustand("erste", a, true);
    std::cin >> a;
    zustand("erste", a, true);
    std::cin >> b;
    zustand("zweite", b, true);
    std::cin >> b;
    zustand("zweite", b, true);

    if (a != b) {
        c = a - b;
    } else {
        c = b + a;
    }
    zustand("dritte", c, false);
    std::cout << c;

    pauseForKey();
    return 0;
}
