#include "doppelteListe.h"

#include <cstdio>
#include <cstdlib>

namespace listdemo {

namespace {

// "[5]": a node as the chain draws it.
std::string name(const knoten* k) {
    return "[" + std::to_string(k->wert) + "]";
}

// "liste[2]": a place as printListe counts it.
std::string platz(int position) {
    return "liste[" + std::to_string(position) + "]";
}

} // namespace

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
        while (k->wert < wert) {
            k = k->nachfolger;
        }
        neu->vorgaenger = k->vorgaenger;
        neu->nachfolger = k;
        k->vorgaenger->nachfolger = neu;
        k->vorgaenger = neu;
    }
}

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
    while (k != nullptr && k->wert == wert) {
        // Taken before the node is released: freed memory is never read.
        knoten* naechster = k->nachfolger;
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

std::string kette(const liste* l, const knoten* neu) {
    if (l->anfang == nullptr) {
        return "NULL\n";
    }
    std::string vorwaerts = "NULL <- ";
    for (const knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        vorwaerts += (k == neu ? "*[" : "[") + std::to_string(k->wert) + "]";
        if (k->nachfolger == nullptr) {
            vorwaerts += " -> NULL\n";
        } else {
            vorwaerts += k->nachfolger->vorgaenger == k ? " <-> " : " -> ";
        }
    }
    std::string rueckwaerts = "rueckwaerts:";
    for (const knoten* k = l->ende; k != nullptr; k = k->vorgaenger) {
        rueckwaerts += " " + std::to_string(k->wert);
    }
    return vorwaerts + rueckwaerts + "\n";
}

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
    for (const listdemo::knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        knoten.push_back(k);
    }
    return knoten;
}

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

std::string einfuegenErklaerung(const liste* l, const knoten* neu) {
    int position = 0;
    for (const knoten* k = l->anfang; k != neu; k = k->nachfolger) {
        position++;
    }
    const std::string wert = std::to_string(neu->wert);
    const knoten* vor = neu->vorgaenger;
    const knoten* nach = neu->nachfolger;
    if (vor == nullptr && nach == nullptr) {
        return "  die Liste war leer: " + wert + " wird der einzige Knoten, " + platz(0) +
               "\n  anfang und ende zeigen auf den neuen Knoten, seine Links bleiben NULL\n";
    }
    // An equal value goes in front of the old one, except at the end, where it goes behind.
    const std::string vorDerAlten =
        nach != nullptr && nach->wert == neu->wert ? ", vor die alte " + wert : "";
    if (vor == nullptr) {
        return "  " + wert + " <= " + std::to_string(nach->wert) +
               ", der bisher erste Wert: " + wert + " kommt an den Anfang, " + platz(0) +
               vorDerAlten + "\n  der neue Knoten zeigt vorwaerts auf " + name(nach) + ", " +
               name(nach) + " zurueck auf ihn, anfang auf ihn\n";
    }
    if (nach == nullptr) {
        const std::string hinterDerAlten =
            vor->wert == neu->wert ? ", hinter die alte " + wert : "";
        return "  " + wert + " >= " + std::to_string(vor->wert) +
               ", der bisher letzte Wert: " + wert + " kommt ans Ende, " + platz(position) +
               hinterDerAlten + "\n  der neue Knoten zeigt zurueck auf " + name(vor) + ", " +
               name(vor) + " vorwaerts auf ihn, ende auf ihn\n";
    }
    return "  der Weg ab anfang haelt bei " + name(nach) + ", dem ersten Wert >= " + wert + ": " +
           wert + " kommt davor, " + platz(position) + vorDerAlten +
           "\n  der neue Knoten zeigt zurueck auf " + name(vor) + " und vorwaerts auf " +
           name(nach) + ",\n  " + name(vor) + " zeigt vorwaerts und " + name(nach) +
           " zurueck auf ihn\n";
}

std::string loeschenErklaerung(const liste* l, int wert, int geloescht) {
    const std::string zahl = std::to_string(wert);
    if (geloescht == 0) {
        if (l->anfang == nullptr) {
            return "  anfang ist NULL: die Liste ist leer\n  es gibt nichts zu loeschen, "
                   "kein Link aendert sich\n";
        }
        return "  der Weg ab anfang findet keinen Knoten mit " + zahl +
               "\n  die Liste bleibt, wie sie war, kein Link aendert sich\n";
    }
    // The run of deleted nodes stood between the last smaller value and the first greater.
    const knoten* vor = nullptr;
    const knoten* nach = l->anfang;
    int position = 0;
    while (nach != nullptr && nach->wert < wert) {
        vor = nach;
        nach = nach->nachfolger;
        position++;
    }
    std::string text = "  geloescht: " + platz(position);
    if (geloescht == 1) {
        text += ", der einzige Knoten mit " + zahl + "\n";
    } else {
        text += " bis " + platz(position + geloescht - 1) + ", die " + std::to_string(geloescht) +
                " Knoten mit " + zahl + ", die nebeneinander stehen\n";
    }
    if (vor == nullptr && nach == nullptr) {
        return text + "  anfang und ende sind jetzt NULL: die Liste ist leer\n";
    }
    if (vor == nullptr) {
        return text + "  anfang zeigt jetzt auf " + name(nach) + ", " + name(nach) +
               " zurueck auf NULL\n";
    }
    if (nach == nullptr) {
        return text + "  ende zeigt jetzt auf " + name(vor) + ", " + name(vor) +
               " vorwaerts auf NULL\n";
    }
    return text + "  " + name(vor) + " zeigt jetzt vorwaerts auf " + name(nach) + ", " +
           name(nach) + " zurueck auf " + name(vor) + "\n";
}

} // namespace listdemo
