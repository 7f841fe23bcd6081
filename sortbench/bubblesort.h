// The recursive bubblesort that sorttimer and sortcounter share. Each program passes its
// own swap as a template argument, so the exchange is inlined into the pass: sortcounter's
// counting costs sorttimer nothing.
#pragma once

// Sorts values[0] to values[count - 1] into ascending order; a count of 1 or less does
// nothing. Every pass runs to its end, with or without an exchange; equal neighbours are
// left where they are.
template <void (*exchange)(int*, int*)>
void bubblesortWith(int values[], int count) {
    if (count <= 1) {
        return;
    }
    for (int i = 0; i < count - 1; ++i) {
        if (values[i] > values[i + 1]) {
            exchange(&values[i], &values[i + 1]);
        }
    }
    // The largest value now stands last; sort the rest the same way.
    bubblesortWith<exchange>(values, count - 1);
}
