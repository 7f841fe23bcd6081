// An ascending doubly linked list of integers.
#pragma once

#include <string>
#include <vector>

namespace listdemo {

struct knoten {
    int wert;
    knoten* vorgaenger;
    knoten* nachfolger;
};

struct liste {
    knoten* anfang;
    knoten* ende;
};

// Allocates an empty list, stores its address in *l and returns 1. When no memory could be
// had, it stores a null address and returns 0.
int createList(liste** l);

// Inserts a new node with the value, keeping the list in ascending order.
void einfuegen(int wert, liste* l);

// Deletes every node holding the value. Returns 1 when at least one was deleted, else 0.
int loeschen(int wert, liste* l);

void printListe(liste* l);

// The chain with both links, "NULL <- [1] <-> [2] <-> [3] -> NULL", and below it the values
// read back along the vorgaenger links from ende, "rueckwaerts: 3 2 1", each with its line
// end; an empty list is the one line "NULL". Where a node's vorgaenger is not the node in
// front of it, only the forward link "->" is drawn. The node `neu`, just inserted, has a
// star in front of it, "*[3]", which tells it from an equal one beside it.
std::string kette(const liste* l, const knoten* neu = nullptr);

// Releases every node and the anchor itself; a null anchor is left alone, as free does.
void listeFreigeben(liste* l);

// The nodes of the list from anfang on, to tell afterwards which node an insertion added.
std::vector<const knoten*> knotenVon(const liste* l);

// The node of the list that is not among `vorher`; null when there is none.
const knoten* neuerKnoten(const liste* l, const std::vector<const knoten*>& vorher);

// The explanations of --zeigen, a few lines each, starting with two blanks and ending with
// a line end; nodes are named by their value, "[5]", as the chain draws them.

// Where the node `neu` went and why, and which links now lead to and from it:
// "  1 <= 5, der bisher erste Wert: 1 kommt an den Anfang, liste[0]" and
// "  der neue Knoten zeigt vorwaerts auf [5], [5] zurueck auf ihn, anfang auf ihn". Beside
// an equal value it says on which side of it the new one went: "vor die alte 3".
std::string einfuegenErklaerung(const liste* l, const knoten* neu);

// What deleting `wert` did, for the list as it is afterwards and the number of nodes it
// deleted: which places went, and how the nodes on either side are linked now.
std::string loeschenErklaerung(const liste* l, int wert, int geloescht);

} // namespace listdemo
