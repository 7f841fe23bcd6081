// sorttimer's sorting core: the plain exchange and the bubblesort of bubblesort.h built on it.
#pragma once

// Exchanges the two values.
void swap(int* first, int* second);

void bubblesort(int values[], int count);
