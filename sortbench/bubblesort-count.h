// sortcounter's sorting core: an exchange that counts its calls, and the bubblesort of
// bubblesort.h built on it.
#pragma once

// How often swap has been called since the program started.
extern int swapped;

// Exchanges the two values and counts the call in swapped.
void swap(int* first, int* second);

class SortBeobachter;

void bubblesort(int values[], int count);

// The same sort, step by step the same, telling the watcher of every call, comparison and
// exchange.
void bubblesort(int values[], int count, SortBeobachter& beobachter);
