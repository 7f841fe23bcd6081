#include "zufallszahlen.h"

#include <cstdlib>

void schreibeZufallszahlen(std::FILE* datei) {
    std::fprintf(datei, "%d\n\n", zahlenAnzahl);
    for (int i = 0; i < zahlenAnzahl; ++i) {
        std::fprintf(datei, "%d\n", std::rand());
    }
}
