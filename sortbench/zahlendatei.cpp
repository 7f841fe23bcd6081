#include "zahlendatei.h"

#include <cctype>
#include <climits>

int readNumber(std::FILE* file, int* value) {
    int c = std::getc(file);
    while (c != EOF && std::isspace(static_cast<unsigned char>(c))) {
        c = std::getc(file);
    }
    if (c == EOF) {
        return EOF;
    }

    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(file);
    }
    if (c == EOF || !std::isdigit(static_cast<unsigned char>(c))) {
        if (c != EOF) {
            std::ungetc(c, file);
        }
        return 0;
    }

    // The magnitude of INT_MIN is one more than INT_MAX; anything beyond it is too big,
    // but its remaining digits are still taken so the number counts as one item.
    constexpr long long largestMagnitude = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    bool tooBig = false;
    while (c != EOF && std::isdigit(static_cast<unsigned char>(c))) {
        if (!tooBig) {
            magnitude = magnitude * 10 + (c - '0');
            tooBig = magnitude > largestMagnitude;
        }
        c = std::getc(file);
    }
    if (c != EOF) {
        std::ungetc(c, file);
    }

    if (tooBig || (!negative && magnitude > INT_MAX)) {
        return 0;
    }
    *value = negative ? static_cast<int>(-magnitude) : static_cast<int>(magnitude);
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
