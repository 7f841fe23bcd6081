// Builds a small ascending list, lists it, deletes a value, lists it again.
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/step_pause.h"
#include "doppelteListe.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "listdemo",
        "Fuegt 1, 2 und 3 in eine aufsteigend sortierte doppelt verkettete Liste ein, zeigt sie,\n"
        "loescht die 3 und zeigt sie noch einmal.",
        "Liest und schreibt keine Dateien."};
    bool zeigen = false;
    bool schritt = false;
    optionen.flag("zeigen",
                  "nach jedem Einfuegen und Loeschen die Kette vorwaerts und rueckwaerts zeigen",
                  zeigen);
    optionen.flag("schritt", "wie --zeigen, mit einem Tastendruck nach jedem Zustand", schritt);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    zeigen = zeigen || schritt;
    bool warten = schritt && onTerminal();

    listdemo::liste* l = nullptr;
    // The chain after every change of the list.
    const auto zustand = [&] {
        if (!zeigen) {
            return;
        }
        std::fputs(listdemo::kette(l).c_str(), stdout);
        if (warten) {
            warten = stepPause();
        }
    };
    if (listdemo::createList(&l) == 1) {
        listdemo::einfuegen(1, l);
        zustand();
        listdemo::einfuegen(2, l);
        zustand();
        listdemo::einfuegen(3, l);
        zustand();
        listdemo::printListe(l);
        listdemo::loeschen(3, l);
        zustand();
        listdemo::printListe(l);
        listdemo::listeFreigeben(l);
    }
    getKey();
    return 0;
}
