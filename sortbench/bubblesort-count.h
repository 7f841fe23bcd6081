// sortcounter's sorting core: an exchange that counts its calls, and the bubblesort of
// bubblesort.h built on it.
#pragma once

// How often swap has been called since the program started.
extern int swapped;

// Exchanges the two values and counts the call in swapped.
void swap(int* first, int* second);

void bubblesort(int values[], int count);
