/*
 * Sorts an int array by building swap into the shared bubblesort template, and writes values one
 * per line to sorted.txt with a clock reading on either side. The two halves share no state:
 * writeSorted puts out whatever order it is given.
 */
#include "bubblesort-time.h"

#include "bubblesort.h"
#include "sortanzeige.h"

#include "common/output_file.h"

#include <cstdio>

namespace sorttimer {

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
}

writtenFile writeSorted(const int values[], int count, std::time_t before) {
    writtenFile written{0, before, before};
    outputFile sorted("sorted.txt");
    if (!sorted.opened()) {
        return written;
    }
    // The two readings enclose only the loop; opening and commit fall outside the measured span.
    written.writeStart = std::time(nullptr);
    for (int index = 0; index < count; ++index) {
        std::fprintf(sorted.stream(), "%d\n", values[index]);
    }
    written.writeEnd = std::time(nullptr);
    if (!sorted.commit()) {
        std::fprintf(stderr, "%s\n", sorted.failure("sorttimer").c_str());
        written.status = 1;
    }
    return written;
}

void bubblesort(int values[], int count) {
    sortbench::keinBeobachter niemand;
    sortbench::bubblesortWith<swap>(values, count, niemand);
}

// Built here, where swap is, so that the exchange is inlined into every pass.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter, sortbench::sortVariante variante) {
    if (variante == sortbench::sortVariante::fruehesEnde) {
        // The early end is the third template argument, so keineZaehlung must be spelled out to
        // reach it.
        sortbench::bubblesortWith<swap, sortbench::keineZaehlung, true>(values, count, beobachter);
        return;
    }
    sortbench::bubblesortWith<swap>(values, count, beobachter);
}

// The template's body stands in this source file, so an observer type not listed here fails to
// link elsewhere.
template void bubblesort(int[], int, sortbench::keinBeobachter&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::gezaehlt&, sortbench::sortVariante);
template void bubblesort(int[], int, sortbench::beobachtet&, sortbench::sortVariante);

} // namespace sorttimer
