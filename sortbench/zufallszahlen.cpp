/*
 * Writes the number file from rand without seeding it, so the caller's seed decides the values.
 */
#include "zufallszahlen.h"

#include <cstdlib>

namespace numgen {

void schreibeZufallszahlen(std::FILE* datei, int anzahl) {
    std::fprintf(datei, "%d\n\n", anzahl);
    for (int i = 0; i < anzahl; ++i) {
        std::fprintf(datei, "%d\n", std::rand());
    }
}

} // namespace numgen
