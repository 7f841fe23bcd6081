#include "bubblesort-count.h"

#include "bubblesort.h"
#include "sortansicht.h"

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
template <class Observer>
void bubblesort(int values[], int count, Observer& observer, sortbench::sortVariante variante) {
    if (variante == sortbench::sortVariante::fruehesEnde) {
        sortbench::bubblesortWith<swap, countSwaps, true>(values, count, observer);
        return;
    }
    sortbench::bubblesortWith<swap, countSwaps>(values, count, observer);
}

template void bubblesort(int[], int, sortbench::keinBeobachter&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::gezaehlt&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::beobachtet&, sortbench::sortVariante);

} // namespace sortcounter
