// sorttimer's sorting core: the plain exchange and the bubblesort of bubblesort.h built on it.
#pragma once

#include "sortansicht.h"

namespace sorttimer {

// Exchanges the two values.
void swap(int* first, int* second);

void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the observer of every call, comparison and
// exchange and of the totals of each pass; built for the observers of the watched run
// (sortansicht.h): keinBeobachter, gezaehlt and beobachtet.
// With sortVariante::fruehesEnde, the sort that ends after a pass without an exchange.
template <class Observer>
void bubblesort(int values[], int count, Observer& observer,
                sortbench::sortVariante variante = sortbench::sortVariante::klassisch);

} // namespace sorttimer
