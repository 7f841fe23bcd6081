// Builds a small ascending list, lists it, deletes a value, lists it again.
#include "common/console.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/watch/options.h"
#include "common/watch/step_pause.h"
#include "doppelteListe.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    commandLine optionen{
        "listdemo",
        "Fuegt 1, 2 und 3 in eine aufsteigend sortierte doppelt verkettete Liste ein, zeigt sie,\n"
        "loescht die 3 und zeigt sie noch einmal.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::textTexts{
            "nach jedem Einfuegen und Loeschen die Kette vorwaerts und rueckwaerts zeigen",
            "wie --zeigen, mit einem Tastendruck nach jedem Zustand"});
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const bool zeigen = zuschauen.shown();
    bool warten = zuschauen.startPaused && onTerminal();

    liste* l = nullptr;
    // The chain after every change of the list.
    const auto zustand = [&] {
        if (!zeigen) {
            return;
        }
        std::fputs(kette(l).c_str(), stdout);
        if (warten) {
            warten = watch::stepPause();
        }
    };
    if (createList(&l) == 1) {
        einfuegen(1, l);
        zustand();
        einfuegen(2, l);
        zustand();
        einfuegen(3, l);
        zustand();
        printListe(l);
        loeschen(3, l);
        zustand();
        printListe(l);
        listeFreigeben(l);
    }
    getKey();
    return 0;
}
