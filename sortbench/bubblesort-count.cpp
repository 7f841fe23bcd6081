#include "bubblesort-count.h"

#include "bubblesort.h"
#include "sortbeobachtung.h"

int swapped = 0;

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
    ++swapped;
}

void bubblesort(int values[], int count) {
    keinBeobachter niemand;
    bubblesortWith<swap>(values, count, niemand);
}

void bubblesort(int values[], int count, SortBeobachter& beobachter) {
    bubblesortWith<swap>(values, count, beobachter);
}
