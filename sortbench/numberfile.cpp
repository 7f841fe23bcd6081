#include "numberfile.h"

#include "common/input.h"

#include <cstdint>

namespace sortbench {

int readValue(std::FILE* file, int* value) {
    std::int32_t number = 0;
    bool tooBig = false;
    const int result = readNumber(file, number, &tooBig);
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
    while (index < capacity && readValue(file, &values[index]) == 1) {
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

} // namespace sortbench
