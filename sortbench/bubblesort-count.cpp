#include "bubblesort-count.h"

#include "bubblesort.h"
#include "sortanzeige.h"

namespace sortcounter {

int swapped = 0;

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
    ++swapped;
}

// The exchanges a pass made without calling swap, counted as its calls.
void countSwaps(int exchanges) {
    swapped += exchanges;
}

void bubblesort(int values[], int count) {
    sortbench::keinBeobachter niemand;
    sortbench::bubblesortWith<swap, countSwaps>(values, count, niemand);
}

// Built here, where swap is, so that the exchange is inlined into every pass.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter, sortbench::sortVariante variante) {
    if (variante == sortbench::sortVariante::fruehesEnde) {
        sortbench::bubblesortWith<swap, countSwaps, true>(values, count, beobachter);
        return;
    }
    sortbench::bubblesortWith<swap, countSwaps>(values, count, beobachter);
}

template void bubblesort(int[], int, sortbench::keinBeobachter&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::gezaehlt&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::beobachtet&, sortbench::sortVariante);

} // namespace sortcounter
