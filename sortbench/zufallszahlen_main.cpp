// numgen: writes "tosort.txt" for the two sorters. rand is never seeded, so every run
// writes the same numbers.
#include "zufallszahlen.h"

#include <cstdio>
#include <cstdlib>

int main() {
    std::FILE* file = std::fopen("tosort.txt", "w");
    if (file == nullptr) {
        // Nothing to say: the program has no other output. The status tells a script.
        return EXIT_FAILURE;
    }
    writeRandomNumbers(file);
    std::fclose(file);
    return EXIT_SUCCESS;
}
