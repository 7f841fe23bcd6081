// An ascending doubly linked list of integers.
#pragma once

#include <string>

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
// front of it, only the forward link "->" is drawn.
std::string kette(const liste* l);

// Releases every node and the anchor itself; a null anchor is left alone, as free does.
void listeFreigeben(liste* l);

} // namespace listdemo
