// sorttimer's sorting core: the plain exchange and the bubblesort of bubblesort.h built on it.
#pragma once

#include "sortanzeige.h"

namespace sorttimer {

// Exchanges the two values.
void swap(int* first, int* second);

void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the observer of every call, comparison and
// exchange and of the totals of each pass; built for the observers of the watched run
// (sortanzeige.h): keinBeobachter, gezaehlt and beobachtet.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter);

} // namespace sorttimer
