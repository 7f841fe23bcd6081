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

numbersRead readNumberFile(const char* name, int values[], std::time_t before) {
    numbersRead read{0, before, before};
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) {
        return read;
    }
    // A file without a count leaves it 0.
    int count = 0;
    readValue(file, &count);
    read.readStart = std::time(nullptr);
    const int index = readValues(file, values, maxValues);
    read.readEnd = std::time(nullptr);
    std::fclose(file);
    // Only values that were read are ever sorted or written.
    read.count = usableCount(count, index);
    return read;
}

} // namespace sortbench
