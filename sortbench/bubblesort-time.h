// sorttimer's sorting core: the plain exchange and the bubblesort of bubblesort.h built on it.
#pragma once

#include "sortanzeige.h"

#include <ctime>

namespace sorttimer {

// Exchanges the two values.
void swap(int* first, int* second);

void bubblesort(int values[], int count);

// The values written into "sorted.txt", one a line: the exit status, 1 when the file could
// not be written to its end (which standard error is told, the old file staying as it was;
// a file that cannot be opened is skipped without a word, as it always was), and when the
// writing began and ended (both `before` when nothing was written).
struct writtenFile {
    int status;
    std::time_t writeStart;
    std::time_t writeEnd;
};
writtenFile writeSorted(const int values[], int count, std::time_t before);

// The same sort, step by step the same, telling the observer of every call, comparison and
// exchange and of the totals of each pass; built for the observers of the watched run
// (sortanzeige.h): keinBeobachter, gezaehlt and beobachtet. With sortVariante::fruehesEnde,
// the sort that ends after a pass without an exchange.
template <class Beobachter>
void bubblesort(int values[], int count, Beobachter& beobachter,
                sortbench::sortVariante variante = sortbench::sortVariante::klassisch);

} // namespace sorttimer
