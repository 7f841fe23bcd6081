/*
 * Puts the state of the list after a change into German text: the chain as it now stands and below
 * it what the change did. kettenZeilen::text chooses the explanation, appends it to the drawing of
 * kette and wraps both to the window; questions and verdicts are passed on to listenFrage and
 * listenUrteil. The explanations are worked out afterwards from the links of the changed list, so
 * they must run before the next change. A deleted node can no longer be looked at, so its place is
 * recovered from the ascending order. Nothing here changes the list.
 */
#include "listenanzeige.h"

#include "common/console/screen.h"
#include "common/wrapped.h"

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

// The chain after the change, the node inserted marked, and what the change did, broken at
// blanks to the window, the further lines of each indented under it.
class kettenZeilen : public watch::textView<listenZustand> {
  public:
    std::string text(const listenZustand& z) override {
        std::string erklaerung;
        // A deletion that removed nothing comes this way too: geloescht is then 0, and the
        // explanation says why.
        if (z.was == listenZustand::art::geloescht) {
            erklaerung = loeschenErklaerung(z.l, z.wert, z.geloescht);
        } else if (z.neu != nullptr) {
            erklaerung = einfuegenErklaerung(z.l, z.neu);
        }
        // No new node when there was no memory for one: its message is out, and the chain is
        // shown as it stayed.
        return wrappedLines(kette(z.l, z.neu) + erklaerung, console::lineColumns(), {2});
    }
    std::vector<watch::question> askAbout(const listenZustand& z, watch::learning) const override {
        return listenFrage(z);
    }
    // listenUrteil reads z.neu without testing it. listenFrage gives no question for a state whose
    // neu is null.
    watch::verdict judge(const listenZustand& z, const watch::question&,
                         const std::string& antwort) const override {
        return listenUrteil(z, antwort);
    }
};

} // namespace

// Describes the branches of einfuegenErklaerung in the same order, so a changed insertion rule
// must be changed in both. The extern declaration in the header lets other files use this const
// array.
const char kettenWorte[] =
    "wohin der Wert kam und warum: ist er nicht groesser als der erste Wert,\n"
    "an den Anfang; sonst, ist er nicht kleiner als der letzte, ans Ende;\n"
    "sonst vor den ersten Knoten, dessen Wert nicht kleiner ist. Ein gleicher\n"
    "Wert kommt so vor den alten, nur am Ende dahinter; in der Kette steht\n"
    "vor dem neuen Knoten ein *. Dazu, welche Knoten geloescht wurden, und\n"
    "welche Links sich dabei aenderten, in Worten.";

std::string kette(const liste* l, const knoten* neu) {
    if (l->anfang == nullptr) {
        return "NULL\n";
    }
    std::string vorwaerts = "NULL <- ";
    for (const knoten* k = l->anfang; k != nullptr; k = k->nachfolger) {
        // Compares addresses, not values, so of two nodes holding 3 just the inserted one gets the
        // star. A null neu matches no node.
        vorwaerts += (k == neu ? "*[" : "[") + std::to_string(k->wert) + "]";
        if (k->nachfolger == nullptr) {
            vorwaerts += " -> NULL\n";
        } else {
            vorwaerts += k->nachfolger->vorgaenger == k ? " <-> " : " -> ";
        }
    }
    std::string rueckwaerts = "rueckwaerts:";
    // Starts from ende and follows the back links alone, so a broken one shortens this line while
    // the forward line stays complete.
    for (const knoten* k = l->ende; k != nullptr; k = k->vorgaenger) {
        rueckwaerts += " " + std::to_string(k->wert);
    }
    return vorwaerts + rueckwaerts + "\n";
}

// The new node's neighbours tell which rule placed it. neu must be a node of l, since the walk
// that counts its place stops at that address and not at the end of the chain.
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
    // Both neighbours exist here. For 3 put into 1, 5 the walk stops at [5], the place is
    // liste[1], and vor is [1].
    return "  der Weg ab anfang haelt bei " + name(nach) + ", dem ersten Wert >= " + wert + ": " +
           wert + " kommt davor, " + platz(position) + vorDerAlten +
           "\n  der neue Knoten zeigt zurueck auf " + name(vor) + " und vorwaerts auf " +
           name(nach) + ",\n  " + name(vor) + " zeigt vorwaerts und " + name(nach) +
           " zurueck auf ihn\n";
}

// Works on the list after the deletion. When 2 has gone from 1, 2, 2, 3, the walk passes 1 and
// stops at 3 with position 1, so the places were liste[1] to liste[1 + 2 - 1], between [1] and
// [3].
std::string loeschenErklaerung(const liste* l, int wert, int geloescht) {
    const std::string zahl = std::to_string(wert);
    if (geloescht == 0) {
        // Nothing was deleted, so a list that is empty now was empty before as well.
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

std::unique_ptr<watch::textView<listenZustand>> listenSchau::text() const {
    return std::make_unique<kettenZeilen>();
}

} // namespace listdemo
