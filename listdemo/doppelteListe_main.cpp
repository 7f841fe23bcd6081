// Builds a small ascending list, lists it, deletes a value, lists it again.
#include "common/console.h"
#include "common/optionen.h"
#include "doppelteListe.h"

int main(int argc, char* argv[]) {
    befehlszeile optionen{
        "listdemo",
        "Fuegt 1, 2 und 3 in eine aufsteigend sortierte doppelt verkettete Liste ein, zeigt sie,\n"
        "loescht die 3 und zeigt sie noch einmal.",
        "Liest und schreibt keine Dateien."};
    if (const auto ende = optionen.lies(argc, argv)) {
        return *ende;
    }

    liste* l = nullptr;
    if (createList(&l) == 1) {
        einfuegen(1, l);
        einfuegen(2, l);
        einfuegen(3, l);
        printListe(l);
        loeschen(3, l);
        printListe(l);
        listeFreigeben(l);
    }
    getKey();
    return 0;
}
