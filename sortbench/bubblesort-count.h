// sortcounter's sorting core: an exchange that counts its calls, and the bubblesort of
// bubblesort.h built on it.
#pragma once

#include "sortanzeige.h"

namespace sortcounter {

// How often swap has been called since the program started.
extern int swapped;

// Exchanges the two values and counts the call in swapped.
void swap(int* first, int* second);

void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the observer of every call, comparison and
// exchange and of the totals of each pass; built for the observers of the watched run
// (sortanzeige.h): keinBeobachter, gezaehlt and beobachtet. With sortVariante::fruehesEnde,
// the sort that ends after a pass without an exchange.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter,
                sortbench::sortVariante variante = sortbench::sortVariante::klassisch);

} // namespace sortcounter
