// sorttimer's sorting core: the plain exchange and the bubblesort of bubblesort.h built on it.
#pragma once

// Exchanges the two values.
void swap(int* first, int* second);

class SortBeobachter;

void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the watcher of every call, comparison and
// exchange.
void bubblesort(int values[], int count, SortBeobachter& beobachter);
