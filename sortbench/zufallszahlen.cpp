#include "zufallszahlen.h"

#include <cstdlib>

void writeRandomNumbers(std::FILE* file, int count) {
    std::fprintf(file, "%d\n\n", count);
    for (int i = 0; i < count; ++i) {
        std::fprintf(file, "%d\n", std::rand());
    }
}
