#include "zufallszahlen.h"

#include <cstdlib>

void writeRandomNumbers(std::FILE* file) {
    std::fprintf(file, "%d\n\n", numberCount);
    for (int i = 0; i < numberCount; ++i) {
        std::fprintf(file, "%d\n", std::rand());
    }
}
