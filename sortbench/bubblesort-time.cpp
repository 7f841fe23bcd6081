#include "bubblesort-time.h"

#include "bubblesort.h"

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
}

void bubblesort(int values[], int count) {
    bubblesortWith<swap>(values, count);
}
