// numgen's number file: a count line, an empty line, then one value of rand per line.
#pragma once

#include <cstdio>

namespace numgen {

// How many values numgen draws unless told otherwise; the count line says the same.
constexpr int zahlenAnzahl = 10000;

// Writes the count line, the empty line and the first `anzahl` values of rand, each as
// drawn; a smaller file thus starts like the full one.
void schreibeZufallszahlen(std::FILE* datei, int anzahl = zahlenAnzahl);

} // namespace numgen
