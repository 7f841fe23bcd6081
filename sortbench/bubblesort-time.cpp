#include "bubblesort-time.h"

#include "bubblesort.h"
#include "sortansicht.h"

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
template <class Observer>
void bubblesort(int values[], int count, Observer& observer, sortbench::sortVariante variante) {
    if (variante == sortbench::sortVariante::fruehesEnde) {
        sortbench::bubblesortWith<swap, sortbench::keineZaehlung, true>(values, count, observer);
        return;
    }
    sortbench::bubblesortWith<swap>(values, count, observer);
}

template void bubblesort(int[], int, sortbench::keinBeobachter&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::gezaehlt&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::beobachtet&, sortbench::sortVariante);

} // namespace sorttimer
