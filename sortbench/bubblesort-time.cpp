#include "bubblesort-time.h"

#include "bubblesort.h"
#include "sortanzeige.h"

namespace sorttimer {

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
}

void bubblesort(int values[], int count) {
    sortbench::keinBeobachter niemand;
    sortbench::bubblesortWith<swap>(values, count, niemand);
}

// Built here, where swap is, so that the exchange is inlined into every pass.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter) {
    sortbench::bubblesortWith<swap>(values, count, beobachter);
}

template void bubblesort(int[], int, sortbench::keinBeobachter&);
template void bubblesort(int[], int, sortbench::gezaehlt&);
template void bubblesort(int[], int, sortbench::beobachtet&);

} // namespace sorttimer
