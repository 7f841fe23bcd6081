#include "zahlendatei.h"

#include "common/eingabe.h"

#include <cstdint>

int readNumber(std::FILE* file, int* value) {
    std::int32_t number = 0;
    bool tooBig = false;
    const int result = leseZahl(file, number, &tooBig);
    if (result != 1) {
        return result;
    }
    // A number that does not fit an int is no value: reading ends there, as at text.
    if (tooBig) {
        return 0;
    }
    *value = number;
    return 1;
}

int readValues(std::FILE* file, int values[], int capacity) {
    int index = 0;
    while (index < capacity && readNumber(file, &values[index]) == 1) {
        ++index;
    }
    return index;
}

int usableCount(int count, int read) {
    if (count < 0) {
        return 0;
    }
    return count < read ? count : read;
}
