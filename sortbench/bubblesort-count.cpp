#include "bubblesort-count.h"

#include "bubblesort.h"

int swapped = 0;

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
    ++swapped;
}

void bubblesort(int values[], int count) {
    bubblesortWith<swap>(values, count);
}
