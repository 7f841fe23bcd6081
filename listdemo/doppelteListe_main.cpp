// Builds a small ascending list, lists it, deletes a value, lists it again.
#include "common/console.h"
#include "doppelteListe.h"

int main() {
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
