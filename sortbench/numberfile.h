// The number file "tosort.txt" as the sorters read it: a count, then values, all read as
// decimal integers with any white space between them.
#pragma once

#include <cstdio>
#include <ctime>

namespace sortbench {

// How many values the sorters keep; numgen writes exactly this many.
constexpr int maxValues = 10000;

// Reads the next number as readNumber of common/input.h does. Returns 1 when *value was set.
// Returns EOF at the end of the file. Returns 0 when the next item is not a number or does
// not fit an int; *value is then left as it was.
int readValue(std::FILE* file, int* value);

// Reads values into values[0] to values[capacity - 1] until the end of the file, the first
// item that is not a number, or the capacity, whichever comes first. Returns how many were
// stored; nothing past them is touched.
int readValues(std::FILE* file, int values[], int capacity);

// How many entries to sort and write: the count from the file, but never more than were
// read, and none for a negative count.
int usableCount(int count, int read);

// A number file as both sorters read it: how many of its values may be sorted, and when the
// reading of the values began and ended (both `before` when there was no file).
struct numbersRead {
    int count;
    std::time_t readStart;
    std::time_t readEnd;
};

// Reads the file `name` into values[0] to values[maxValues - 1]: its count, then its values;
// a file that cannot be opened gives none.
numbersRead readNumberFile(const char* name, int values[], std::time_t before);

} // namespace sortbench
