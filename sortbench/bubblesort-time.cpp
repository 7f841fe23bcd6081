/*
 * Binds swap to the shared recursive bubblesortWith at compile time, so both overloads sort in
 * place identically and differ only in the observer.
 */
#include "bubblesort-time.h"

#include "bubblesort.h"
#include "sortbeobachtung.h"

void swap(int* first, int* second) {
    const int temporary = *first;
    *first = *second;
    *second = temporary;
}

void bubblesort(int values[], int count) {
    keinBeobachter niemand;
    bubblesortWith<swap>(values, count, niemand);
}

void bubblesort(int values[], int count, SortBeobachter& beobachter) {
    bubblesortWith<swap>(values, count, beobachter);
}
