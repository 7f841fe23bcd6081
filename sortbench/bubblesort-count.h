// sortcounter's sorting core: an exchange that counts its calls, and the bubblesort built on it.
#pragma once

// How often swap has been called since the program started.
extern int swapped;

void swap(int* first, int* second);

class SortBeobachter;

// Sorts values[0] to values[count - 1] into ascending order; a count of 1 or less does nothing.
void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the watcher of every call, comparison and
// exchange.
void bubblesort(int values[], int count, SortBeobachter& beobachter);
