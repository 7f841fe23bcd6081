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

// Releases every node and the anchor itself; a null anchor is left alone, as free does.
void listeFreigeben(liste* l);

// The nodes of the list from anfang on, to tell afterwards which node an insertion added.
std::vector<const knoten*> knotenVon(const liste* l);

// The node of the list that is not among `vorher`; null when there is none.
const knoten* neuerKnoten(const liste* l, const std::vector<const knoten*>& vorher);

} // namespace listdemo
