/*
 * Keeps whole numbers in a doubly linked list in ascending order, duplicates included. createList
 * makes the empty list, einfuegen and loeschen keep order and links, and listeFreigeben releases
 * everything. An empty list has both anfang and ende null, and the functions rely on the two being
 * null together. knotenVon and neuerKnoten find out which node an insertion added.
 */
#include "doppelteListe.h"

#include <cstdio>
#include <cstdlib>

namespace listdemo {

// Returns 1 on success and 0 without memory, when *l is null. The list belongs to the caller until
// listeFreigeben.
int createList(liste** l) {
    *l = static_cast<liste*>(std::malloc(sizeof(liste)));
    if (*l == nullptr) {
        return 0;
    }
    (*l)->anfang = nullptr;
    (*l)->ende = nullptr;
    return 1;
}

void einfuegen(int wert, liste* l) {
    knoten* neu = static_cast<knoten*>(std::malloc(sizeof(knoten)));
    if (neu == nullptr) {
        std::fprintf(stderr, "Fehler beim Allozieren: knoten!\n");
        return;
    }
    neu->wert = wert;
    neu->vorgaenger = nullptr;
    neu->nachfolger = nullptr;
    std::printf("%d einfuegen\n", wert);

    if (l->anfang == nullptr && l->ende == nullptr) {
        l->anfang = neu;
        l->ende = neu;
    } else if (wert <= l->anfang->wert) {
        neu->nachfolger = l->anfang;
        l->anfang->vorgaenger = neu;
        l->anfang = neu;
    } else if (wert >= l->ende->wert) {
        neu->vorgaenger = l->ende;
        l->ende->nachfolger = neu;
        l->ende = neu;
    } else {
        // Greater than the first value and less than the last: the walk stops by the end.
        knoten* k = l->anfang;
        // Stops at the first value not less than wert: 4 put into 1, 3, 5 goes before the 5. That
        // node is never the first, so its vorgaenger is not null.
        while (k->wert < wert) {
            k = k->nachfolger;
        }
        neu->vorgaenger = k->vorgaenger;
        neu->nachfolger = k;
        k->vorgaenger->nachfolger = neu;
        k->vorgaenger = neu;
    }
}

// Removes all nodes with this value, yet returns 1 for success, not their number; 0 means nothing
// was removed.
int loeschen(int wert, liste* l) {
    if (l->anfang == nullptr) {
        std::printf("Liste ist leer! Loeschen nicht moeglich!\n");
        return 0;
    }
    knoten* k = l->anfang;
    while (k != nullptr && k->wert != wert) {
        k = k->nachfolger;
    }
    if (k == nullptr) {
        std::printf("Element nicht gefunden!\n");
        return 0;
    }

    int geloescht = 0;
    // Equal values stand side by side because the list is sorted, so the run ends at the first
    // other value.
    while (k != nullptr && k->wert == wert) {
        // Taken before the node is released: freed memory is never read.
        knoten* naechster = k->nachfolger;
        // The only node must be tested first: the next case would write through naechster, which
        // is null here.
        if (k == l->anfang && k == l->ende) {
            l->anfang = nullptr;
            l->ende = nullptr;
            naechster = nullptr;
        } else if (k == l->anfang) {
            l->anfang = naechster;
            naechster->vorgaenger = nullptr;
        } else if (k == l->ende) {
            l->ende = k->vorgaenger;
            l->ende->nachfolger = nullptr;
            naechster = nullptr;
        } else {
            k->vorgaenger->nachfolger = naechster;
            naechster->vorgaenger = k->vorgaenger;
        }
        std::free(k);
        geloescht++;
        k = naechster;
    }
    std::printf("Erfolg! %d wurde %d mal geloescht!\n", wert, geloescht);
    return 1;
}

void printListe(liste* l) {
    std::printf("\nListe ausgeben:\n");
    int position = 0;
    for (knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        std::printf("liste[%d] = %d\n", position, k->wert);
        position++;
    }
}

// Accepts null. The list structure itself is released too, so the caller's pointer must not be
// used afterwards.
void listeFreigeben(liste* l) {
    if (l == nullptr) {
        return;
    }
    knoten* k = l->anfang;
    while (k != nullptr) {
        knoten* naechster = k->nachfolger;
        std::free(k);
        k = naechster;
    }
    std::free(l);
}

std::vector<const knoten*> knotenVon(const liste* l) {
    std::vector<const knoten*> knoten;
    // The vector hides the type of the same name, hence the qualified one. It borrows the nodes,
    // whose pointers hold until they are freed.
    for (const listdemo::knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        knoten.push_back(k);
    }
    return knoten;
}

// Call knotenVon before inserting and this afterwards. Nodes are compared by address, since values
// may repeat; nothing may be deleted in between, as malloc can hand out a freed address again.
// Null means that no node was added.
const knoten* neuerKnoten(const liste* l, const std::vector<const knoten*>& vorher) {
    for (const knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        bool alt = false;
        for (const knoten* v : vorher) {
            alt = alt || v == k;
        }
        if (!alt) {
            return k;
        }
    }
    return nullptr;
}

} // namespace listdemo
