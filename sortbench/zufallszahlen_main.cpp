// numgen: writes "tosort.txt" for the two sorters. rand is never seeded, so every run
// writes the same numbers.
#include "zufallszahlen.h"

#include <cstdio>
#include <cstdlib>

int main() {
    std::FILE* datei = std::fopen("tosort.txt", "w");
    if (datei == nullptr) {
        // Nothing to say: the program has no other output. The status tells a script.
        return EXIT_FAILURE;
    }
    schreibeZufallszahlen(datei);
    std::fclose(datei);
    return EXIT_SUCCESS;
}
